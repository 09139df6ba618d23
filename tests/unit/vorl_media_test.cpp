// Images, sounds, fonts and text layout of the platform library. Nothing here
// needs an OpenGL context: layout reads glyph metrics only.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "vorl/font.h"
#include "vorl/image.h"
#include "vorl/input_stream.h"
#include "vorl/sound.h"
#include "vorl/text_frame.h"
#include "vorl/text_layout.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Absolute system path to the font. The TextTest fixture and FontTest load it, so every TextTest
// fails at its SetUp assertion if the file is absent.
const char kFontPath[] = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

std::string TempPath(const std::string& name) {
  // Every file of this suite shares one prefix in gtest's temporary directory. Reusing a name
  // overwrites the earlier file, since the stream truncates it.
  return ::testing::TempDir() + "vorl_media_" + name;
}

std::string WriteTemp(const std::string& name, const Bytes& bytes) {
  const std::string path = TempPath(name);
  // The stream is a temporary, so it is flushed and closed at the end of this statement, before
  // the path is returned and opened again.
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  return path;
}

Bytes ReadFile(const std::string& path) {
  // Reads fixtures through the library's own InputStream. Callers assert that the result is not
  // empty before cutting it with Head.
  InputStream stream(path);
  return stream.ReadAll();
}

Bytes Head(const Bytes& bytes, std::size_t count) {
  // count must not exceed bytes.size(). Every caller derives it from the input's own size.
  return Bytes(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(count));
}

// ---------------------------------------------------------------- images

std::unique_ptr<Image> LoadImage(const std::string& path) {
  InputStream stream(path);
  // Image::Load hands back a raw pointer, which the unique_ptr now owns. A null result marks data
  // that could not be decoded.
  return std::unique_ptr<Image>(Image::Load(stream));
}

const std::uint8_t* PixelAt(const Image& image, int x, int y) {
  // Rows are laid out at the padded internal width, four bytes per pixel. For example, pixel (2,
  // 1) of an image with internal width 4 starts at byte (1*4 + 2)*4 = 24.
  return image.GetPixels() + (y * image.GetInternalWidth() + x) * 4;
}

// The width 3 rounds up to the power of two 4, while the height 2 already is one. The buffer is
// therefore 4 * 2 pixels of 4 bytes, 32 in all.
TEST(ImageTest, PngKeepsItsBytesInAPowerOfTwoBuffer) {
  const std::unique_ptr<Image> image = LoadImage(CORVANE_FIXTURE_DIR "/rgba_3x2.png");
  ASSERT_TRUE(image);
  EXPECT_EQ(3, image->GetWidth());
  EXPECT_EQ(2, image->GetHeight());
  EXPECT_EQ(4, image->GetInternalWidth());
  EXPECT_EQ(2, image->GetInternalHeight());
  EXPECT_EQ(32, image->GetBitsPerPixel());
  ASSERT_EQ(4u * 2 * 4, image->GetPixelBytes());

  // The pixels make_images.c wrote, red, green, blue, alpha.
  const std::uint8_t expected[2][3][4] = {
      {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}},
      {{255, 255, 255, 128}, {0, 0, 0, 0}, {10, 20, 30, 40}},
  };
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 3; ++x) {
      EXPECT_EQ(Bytes(expected[y][x], expected[y][x] + 4),
                Bytes(PixelAt(*image, x, y), PixelAt(*image, x, y) + 4))
          << "pixel " << x << "," << y;
    }
    // Column 3 exists only as padding and must be all zero bytes.
    EXPECT_EQ(Bytes(4, 0), Bytes(PixelAt(*image, 3, y), PixelAt(*image, 3, y) + 4))
        << "padding row " << y;
  }
}

// A 5 x 3 image pads to 8 x 4. Every texel inside the 5 x 3 corner gets alpha 255, because JPEG
// carries no alpha. Every texel outside it is zero in all four channels.
TEST(ImageTest, JpegIsOpaqueAndPaddedWithTransparentBlack) {
  const std::unique_ptr<Image> image = LoadImage(CORVANE_FIXTURE_DIR "/solid_5x3.jpg");
  ASSERT_TRUE(image);
  EXPECT_EQ(5, image->GetWidth());
  EXPECT_EQ(3, image->GetHeight());
  EXPECT_EQ(8, image->GetInternalWidth());
  EXPECT_EQ(4, image->GetInternalHeight());
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 8; ++x) {
      const std::uint8_t* p = PixelAt(*image, x, y);
      if (x < 5 && y < 3) {
        // JPEG is lossy: the solid (200, 100, 50) comes back nearly exact.
        EXPECT_NEAR(200, p[0], 4);
        EXPECT_NEAR(100, p[1], 4);
        EXPECT_NEAR(50, p[2], 4);
        EXPECT_EQ(255, p[3]);
      } else {
        EXPECT_EQ(0u, static_cast<unsigned>(p[0] | p[1] | p[2] | p[3]))
            << "padding " << x << "," << y;
      }
    }
  }
}

TEST(ImageTest, UnreadableDataGivesNull) {
  const Bytes png = ReadFile(CORVANE_FIXTURE_DIR "/rgba_3x2.png");
  const Bytes jpeg = ReadFile(CORVANE_FIXTURE_DIR "/solid_5x3.jpg");
  ASSERT_FALSE(png.empty());
  ASSERT_FALSE(jpeg.empty());
  Bytes png_bad_pixels = png;
  // The XOR covers byte 40 up to 12 bytes before the end. This leaves the 8-byte PNG signature,
  // the header chunk after it and the final 12-byte chunk untouched, so the damage lies only in
  // the image data.
  for (std::size_t i = 40; i < png_bad_pixels.size() - 12; ++i) png_bad_pixels[i] ^= 0x5a;
  const struct {
    const char* name;
    Bytes bytes;
  } cases[] = {
      {"empty", {}},
      {"garbage", Bytes(300, 0x42)},
      {"png_header_only", Head(png, 8)},
      {"png_half", Head(png, png.size() / 2)},
      {"png_damaged", png_bad_pixels},
      {"png_without_end_chunk", Head(png, png.size() - 5)},
      {"jpeg_half", Head(jpeg, jpeg.size() / 2)},
      {"jpeg_without_end_marker", Head(jpeg, jpeg.size() - 2)},
      {"jpeg_cut_in_scan", Head(jpeg, jpeg.size() - 6)},
  };
  for (const auto& c : cases) {
    // Every case uses the .img extension, so the file name gives no hint of the format and only
    // the bytes decide.
    EXPECT_FALSE(LoadImage(WriteTemp(std::string(c.name) + ".img", c.bytes))) << c.name;
  }
  // A file that does not exist also gives null, not a crash.
  EXPECT_FALSE(LoadImage(TempPath("no_such_file.png")));
}

// ---------------------------------------------------------------- sounds

constexpr int kRate = 44100;

// A 16-bit stereo WAV file of a square wave at +-`peak`; the device format,
// so that decoding leaves the samples exact.
Bytes WavBytes(int frames, std::int16_t peak) {
  Bytes out;
  // RIFF fields are little-endian, so both writers put out the low byte first.
  auto put32 = [&out](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  };
  auto put16 = [&out](std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
  };
  auto tag = [&out](const char* t) { out.insert(out.end(), t, t + 4); };
  // Each frame takes four bytes: two channels of two bytes each.
  const std::uint32_t data_bytes = static_cast<std::uint32_t>(frames) * 4;
  tag("RIFF");
  // The 36 counts the bytes of "WAVE", the fmt chunk with its header, and the data chunk header
  // that follow this field.
  put32(36 + data_bytes);
  tag("WAVE");
  tag("fmt ");
  put32(16);
  put16(1);  // PCM
  put16(2);
  put32(kRate);
  // The byte rate is the rate times the 4-byte block align set on the next line.
  put32(kRate * 4);
  put16(4);
  put16(16);
  tag("data");
  put32(data_bytes);
  for (int i = 0; i < frames; ++i) {
    // The sign flips every 50 frames, which gives a 100-frame period, or 441 Hz at 44100 Hz. Every
    // sample is then exactly +peak or -peak.
    const std::int16_t v = (i / 50) % 2 ? peak : static_cast<std::int16_t>(-peak);
    put16(static_cast<std::uint16_t>(v));
    put16(static_cast<std::uint16_t>(v));
  }
  return out;
}

class SoundTest : public ::testing::Test {
 protected:
  // The 0 keeps any driver already set in the environment. Otherwise the dummy driver lets
  // playback run without audio hardware.
  static void SetUpTestSuite() { setenv("SDL_AUDIODRIVER", "dummy", 0); }
  // Run once after the whole suite, so that each test shares one opened sound system.
  static void TearDownTestSuite() { ShutDownSound(); }

  static std::unique_ptr<SoundSample> Load(const std::string& name, const Bytes& bytes,
                                           bool normalize = false, float volume = 1) {
    InputStream stream(WriteTemp(name, bytes));
    // The caller owns the returned sample. Volume and normalisation are applied at load time, not
    // at play time.
    return std::unique_ptr<SoundSample>(SoundSample::Load(stream, normalize, volume));
  }
  // Long enough never to end on its own during a test.
  static std::unique_ptr<SoundSample> LongSample(const std::string& name) {
    // This is two seconds at kRate frames per second, from a square wave at peak 8000.
    return Load(name, WavBytes(kRate * 2, 8000));
  }
};

// The source peaks at 16000. Volume scales that peak, so 0.5 gives 8000. Normalising first lifts
// the peak to 32767 and then applies the volume, so 0.25 gives 32767 * 0.25, about 8192. A volume
// of 2.0 is expected to leave 16000, and zero or negative volumes give silence.
TEST_F(SoundTest, VolumeAndNormalisationAreBakedIntoTheSamples) {
  const struct {
    float volume;
    bool normalize;
    int peak;
  } cases[] = {
      {1.0f, false, 16000}, {0.5f, false, 8000}, {0.25f, true, 8192}, {1.0f, true, 32767},
      {2.0f, false, 16000}, {-1.0f, false, 0},   {0.0f, true, 0},
  };
  for (const auto& c : cases) {
    const std::unique_ptr<SoundSample> sample =
        Load("level.wav", WavBytes(4410, 16000), c.normalize, c.volume);
    ASSERT_TRUE(sample);
    EXPECT_NEAR(c.peak, sample->GetPeakAmplitude(), 1)
        << "volume " << c.volume << " normalize " << c.normalize;
  }
}

// header_only stops at byte 20, inside the fmt chunk. data_cut_short keeps the header that claims
// 17640 data bytes but supplies 1000 fewer.
TEST_F(SoundTest, UnreadableDataGivesNull) {
  const Bytes wav = WavBytes(4410, 16000);
  const struct {
    const char* name;
    Bytes bytes;
  } cases[] = {
      {"empty", {}},
      {"garbage", Bytes(2000, 0x37)},
      {"header_only", Head(wav, 20)},
      {"data_cut_short", Head(wav, wav.size() - 1000)},
  };
  for (const auto& c : cases) EXPECT_FALSE(Load(std::string(c.name) + ".wav", c.bytes)) << c.name;
}

// The fixtures hold a half-scale tone, 16384, and 800 allows for lossy coding. Removing even one
// trailing byte must make the load fail.
TEST_F(SoundTest, OggAndFlacDecodeUnlessCutShort) {
  for (const char* name : {"tone.ogg", "tone.flac"}) {
    const Bytes bytes = ReadFile(std::string(CORVANE_FIXTURE_DIR "/") + name);
    ASSERT_FALSE(bytes.empty()) << name;
    const std::unique_ptr<SoundSample> sample = Load(name, bytes);
    ASSERT_TRUE(sample) << name;
    // Half scale, give or take the codec's error.
    EXPECT_NEAR(16384, sample->GetPeakAmplitude(), 800) << name;
    for (std::size_t cut : {std::size_t{1}, bytes.size() / 4, bytes.size() / 2}) {
      EXPECT_FALSE(Load(std::string("cut_") + name, Head(bytes, bytes.size() - cut)))
          << name << " without its last " << cut << " bytes";
    }
  }
}

// Two plays of one sample get separate handles. Stopping one must leave the other running.
TEST_F(SoundTest, StopEndsOnlyItsOwnSound) {
  const std::unique_ptr<SoundSample> sample = LongSample("stop.wav");
  ASSERT_TRUE(sample);
  SoundSource first = sample->Play(true, false);
  SoundSource second = sample->Play(true, false);
  EXPECT_FALSE(first.IsStopped());
  EXPECT_FALSE(second.IsStopped());
  first.Stop();
  EXPECT_TRUE(first.IsStopped());
  EXPECT_FALSE(second.IsStopped());
  second.Stop();
  EXPECT_TRUE(second.IsStopped());
  // A default-constructed source refers to no sound and reads as stopped.
  EXPECT_TRUE(SoundSource().IsStopped());
}

// The new sound reuses the channel, so the old handle must be able to tell its own, already ended
// sound from the one now playing there.
TEST_F(SoundTest, AStaleHandleLeavesTheChannelsNextSoundAlone) {
  const std::unique_ptr<SoundSample> sample = LongSample("stale.wav");
  ASSERT_TRUE(sample);
  SoundSource old_source = sample->Play(true, false);
  old_source.Stop();
  // Nothing else plays, so the new sound takes the channel just freed.
  SoundSource new_source = sample->Play(true, false);
  EXPECT_TRUE(old_source.IsStopped());
  // A second Stop on the stale handle must not reach the new sound on that channel.
  old_source.Stop();
  EXPECT_FALSE(new_source.IsStopped());
  new_source.Stop();
}

// All 100 plays must still be running after the last one starts, so starting a sound never takes
// the channel of one that is playing.
TEST_F(SoundTest, ManySoundsPlayAtOnceWithoutCuttingEachOtherOff) {
  const std::unique_ptr<SoundSample> sample = LongSample("many.wav");
  ASSERT_TRUE(sample);
  std::vector<SoundSource> sources;
  for (int i = 0; i < 100; ++i) sources.push_back(sample->Play(true, false));
  for (int i = 0; i < 100; ++i) EXPECT_FALSE(sources[i].IsStopped()) << "sound " << i;
  for (SoundSource& source : sources) source.Stop();
}

TEST_F(SoundTest, ExclusivePlayStopsOnlyThatSamplesSounds) {
  const std::unique_ptr<SoundSample> sample = LongSample("exclusive.wav");
  const std::unique_ptr<SoundSample> other = LongSample("other.wav");
  ASSERT_TRUE(sample && other);
  SoundSource a = sample->Play(true, false);
  SoundSource b = sample->Play(true, false);
  SoundSource c = other->Play(true, false);
  // A true second argument stops the sounds of this sample only, here a and b, before playing. The
  // other sample's c keeps playing.
  SoundSource d = sample->Play(true, true);
  EXPECT_TRUE(a.IsStopped());
  EXPECT_TRUE(b.IsStopped());
  EXPECT_FALSE(c.IsStopped());
  EXPECT_FALSE(d.IsStopped());
  c.Stop();
  d.Stop();
}

TEST_F(SoundTest, DestroyingASampleHaltsItsSounds) {
  std::unique_ptr<SoundSample> sample = LongSample("destroy.wav");
  const std::unique_ptr<SoundSample> other = LongSample("survivor.wav");
  ASSERT_TRUE(sample && other);
  SoundSource doomed = sample->Play(true, false);
  SoundSource survivor = other->Play(true, false);
  // Destroying the sample ends the sounds playing from it. The handle left behind can still be
  // queried and stopped.
  sample.reset();
  EXPECT_TRUE(doomed.IsStopped());
  doomed.Stop();
  EXPECT_FALSE(survivor.IsStopped());
  survivor.Stop();
}

TEST_F(SoundTest, AShortSoundReportsStoppedOnceItHasPlayed) {
  // The 441 frames last 10 ms at 44100 Hz. The loop polls every 5 ms and gives up after 10 s, so a
  // slow machine still passes.
  const std::unique_ptr<SoundSample> sample = Load("short.wav", WavBytes(441, 8000));
  ASSERT_TRUE(sample);
  SoundSource source = sample->Play(false, false);
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!source.IsStopped() && std::chrono::steady_clock::now() < give_up) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_TRUE(source.IsStopped());
}

// ---------------------------------------------------------------- text

class TextTest : public ::testing::Test {
 protected:
  // Loaded once for the suite. The fixture owns the raw pointer and deletes it in
  // TearDownTestSuite. It stays null if the font is missing, which SetUp then reports.
  static void SetUpTestSuite() {
    InputStream stream(kFontPath);
    font_ = Font::Load(stream);
  }
  static void TearDownTestSuite() {
    delete font_;
    font_ = nullptr;
  }
  void SetUp() override {
    ASSERT_TRUE(font_);
    // Run before each test, so gGuiTextStyle holds the default style built from font_.
    InitDefaultFrameStyle(font_);
  }
  // Width of `text` on one line.
  static int WidthOf(const std::string& text) {
    TextFrame frame(text, gGuiTextStyle);
    // A zero offered size. The result stands for the width on one line, so a plain TextFrame's
    // width must not depend on the offered width.
    frame.UpdateSize(0, 0);
    return frame.GetWidth();
  }
  static int LineHeight() {
    TextFrame frame("a\na", gGuiTextStyle);
    frame.UpdateSize(0, 0);
    // Two one-letter lines, so half the frame height is one line's advance. The division is
    // integer division.
    return frame.GetHeight() / 2;
  }

  // Shared by every test in the suite and reused between them.
  static Font* font_;
};
Font* TextTest::font_ = nullptr;

TEST(FontTest, LoadsTrueTypeAndRefusesOtherBytes) {
  // Only the real font loads. A missing file and 500 bytes of filler both give null.
  InputStream good(kFontPath);
  EXPECT_TRUE(std::unique_ptr<Font>(Font::Load(good)));
  InputStream missing(TempPath("missing.ttf"));
  EXPECT_FALSE(std::unique_ptr<Font>(Font::Load(missing)));
  InputStream garbage(WriteTemp("garbage.ttf", Bytes(500, 0x11)));
  EXPECT_FALSE(std::unique_ptr<Font>(Font::Load(garbage)));
}

TEST_F(TextTest, DefaultStyleIsWhiteAtTwenty) {
  EXPECT_EQ(font_, gGuiTextStyle.font);
  EXPECT_EQ(20.0f, gGuiTextStyle.size);
  EXPECT_EQ(Color(1, 1, 1, 1), gGuiTextStyle.color);
}

TEST_F(TextTest, LineBreaksStackLinesAndSizeIsTheExtent) {
  TextFrame frame("ab\ncdef", gGuiTextStyle);
  frame.UpdateSize(1000, 1000);
  const TextFrame::Layout& layout = frame.GetLayout();
  // The newline yields no quad, so "ab\ncdef" gives 6. quads[0] is 'a' on the first line and
  // quads[2] is 'c' on the second.
  ASSERT_EQ(6u, layout.quads.size());
  EXPECT_EQ(2, layout.line_count);
  EXPECT_GT(LineHeight(), 15);
  // The two baselines differ by exactly one line height. The second line starts again at pen x 0,
  // and the frame is as wide as its longer line.
  EXPECT_EQ(static_cast<float>(LineHeight()), layout.quads[2].baseline - layout.quads[0].baseline);
  EXPECT_EQ(2 * LineHeight(), frame.GetHeight());
  EXPECT_EQ(0.0f, layout.quads[2].pen_x);
  EXPECT_EQ(WidthOf("cdef"), frame.GetWidth());
  EXPECT_GT(WidthOf("cdef"), WidthOf("ab"));
}

TEST_F(TextTest, EmptyTextHasNoSizeAndNoGlyphs) {
  // The second text is nothing but a colour code, so the markup itself produces no glyphs and no
  // size.
  for (const char* text : {"",
                           "\x01"
                           "Cffffffff\x01"}) {
    FancyTextFrame frame(text, gGuiTextStyle);
    frame.UpdateSize(640, 480);
    EXPECT_EQ(0, frame.GetWidth());
    EXPECT_EQ(0, frame.GetHeight());
    EXPECT_TRUE(frame.GetLayout().quads.empty());
  }
}

// GetLayoutCount counts layout runs. Setting the same text and changing only the colour both leave
// the layout as it is.
TEST_F(TextTest, LayoutRunsOnlyAfterAChange) {
  TextFrame frame("score 10", gGuiTextStyle);
  frame.UpdateSize(640, 480);
  EXPECT_EQ(1, frame.GetLayoutCount());
  frame.SetText("score 10");
  frame.SetColor(Color(1, 0, 0, 1));
  frame.UpdateSize(640, 480);
  EXPECT_EQ(1, frame.GetLayoutCount());
  const int height = frame.GetHeight();

  frame.SetTextSize(40);
  frame.UpdateSize(640, 480);
  EXPECT_EQ(2, frame.GetLayoutCount());
  // Doubling the size from 20 to 40 must make the frame more than one and a half times as tall.
  EXPECT_GT(frame.GetHeight(), height * 3 / 2);

  frame.SetText("score 11");
  frame.UpdateSize(640, 480);
  EXPECT_EQ(3, frame.GetLayoutCount());
  EXPECT_EQ("score 11", frame.GetText());

  // FancyTextFrame also skips a new layout when the text set is unchanged.
  FancyTextFrame fancy("x", gGuiTextStyle);
  fancy.UpdateSize(640, 480);
  fancy.SetText("x");
  fancy.UpdateSize(640, 480);
  EXPECT_EQ(1, fancy.GetLayoutCount());
}

TEST_F(TextTest, ColourCodesColourTheTextAfterThem) {
  // A code is \x01 C, eight hex digits for red, green, blue and alpha, then \x01. Both cases of
  // hex digits are read. It colours every glyph after it until the next code.
  FancyTextFrame frame(
      "a\x01"
      "Cff000080\x01"
      "b c\x01"
      "C00FF00ff\x01"
      "d",
      gGuiTextStyle);
  frame.UpdateSize(1000, 1000);
  const auto& quads = frame.GetLayout().quads;
  // The space yields no quad, so "ab c d" without its codes gives four quads: a, b, c, d.
  ASSERT_EQ(4u, quads.size());
  EXPECT_EQ(Color(1, 1, 1, 1), quads[0].color);
  EXPECT_EQ(Color(1, 0, 0, 128 / 255.0f), quads[1].color);
  EXPECT_EQ(Color(1, 0, 0, 128 / 255.0f), quads[2].color);
  EXPECT_EQ(Color(0, 1, 0, 1), quads[3].color);
  // The codes take no width, so the frame is exactly as wide as the plain text.
  EXPECT_EQ(WidthOf("ab cd"), frame.GetWidth());
}

// A code with three digits, or with a non-hex letter, is not taken as markup, so its characters
// turn into glyphs, more than two of them.
TEST_F(TextTest, MalformedColourCodesAreNotColours) {
  // Too short, and a bad hex digit: the codes' letters stay text.
  for (const char* text : {"\x01"
                           "Cfff\x01"
                           "x",
                           "\x01"
                           "Cffffffgf\x01"
                           "x"}) {
    FancyTextFrame frame(text, gGuiTextStyle);
    frame.UpdateSize(1000, 1000);
    for (const auto& quad : frame.GetLayout().quads) EXPECT_EQ(Color(1, 1, 1, 1), quad.color);
    EXPECT_GT(frame.GetLayout().quads.size(), 2u) << text;
  }
  // A plain TextFrame has no markup at all.
  TextFrame plain(
      "\x01"
      "Cff0000ff\x01"
      "x",
      gGuiTextStyle);
  plain.UpdateSize(1000, 1000);
  // A plain frame treats the markup as text. Of the 12 characters, the two \x01 yield no quad,
  // which leaves 10: C, eight hex digits and x.
  EXPECT_EQ(10u, plain.GetLayout().quads.size());
}

TEST_F(TextTest, FancyTextWrapsToTheOfferedWidth) {
  const std::string text = "aaa aaa aaa";
  const struct {
    int width;
    int lines;
    int measured_width;
  } cases[] = {
      {10000, 1, WidthOf("aaa aaa aaa")},
      {WidthOf("aaa aaa"), 2, WidthOf("aaa aaa")},
      {WidthOf("aaa aaa") - 1, 3, WidthOf("aaa")},
      {1, 9, WidthOf("a")},  // no room for a word: it breaks between letters
  };
  for (const auto& c : cases) {
    FancyTextFrame frame(text, gGuiTextStyle);
    frame.UpdateSize(c.width, 480);
    const TextFrame::Layout& layout = frame.GetLayout();
    EXPECT_EQ(c.lines, layout.line_count) << "width " << c.width;
    EXPECT_EQ(c.measured_width, frame.GetWidth()) << "width " << c.width;
    // The height is the line count times one line's advance.
    EXPECT_EQ(c.lines * LineHeight(), frame.GetHeight()) << "width " << c.width;
    // Every line starts at the left edge: the space at a break is dropped.
    float baseline = -1;
    for (const auto& quad : layout.quads) {
      // A change of baseline marks the first glyph of a new line, and that glyph must start at pen
      // x 0.
      if (quad.baseline != baseline) {
        EXPECT_EQ(0.0f, quad.pen_x) << "width " << c.width;
      }
      baseline = quad.baseline;
    }
  }
  // A new offered width lays the text out again.
  FancyTextFrame frame(text, gGuiTextStyle);
  frame.UpdateSize(10000, 480);
  // A different offered width triggers a new layout, so there are two runs and the narrow width
  // gives three lines.
  frame.UpdateSize(WidthOf("aaa"), 480);
  EXPECT_EQ(2, frame.GetLayoutCount());
  EXPECT_EQ(3, frame.GetLayout().line_count);
}

}  // namespace
