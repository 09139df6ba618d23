// Fonts loaded with FreeType from a stream's bytes.
#include "vorl/font.h"

#include "vorl/font_impl.h"
#include "vorl/input_stream.h"
#include "vorl/log.h"

static const char kLogModule[] = "vorl";

// Glyph sets go first because each holds an FT_Size of the face that must still exist when it is
// freed; then the face goes before the library that made it.
Font::Impl::~Impl() {
  sizes.clear();
  if (face) FT_Done_Face(face);
  if (library) FT_Done_FreeType(library);
}

vorl::GlyphSet& Font::Impl::Size(int pixels) {
  // operator[] inserts an empty pointer for a new size, so each size is built once and then
  // reused.
  std::unique_ptr<vorl::GlyphSet>& set = sizes[pixels];
  if (!set) set = std::make_unique<vorl::GlyphSet>(face, pixels);
  return *set;
}

Font* Font::Load(InputStream& stream) {
  auto impl = std::make_unique<Impl>();
  impl->bytes = stream.ReadAll();
  // An empty stream gives null before FreeType is ever started.
  if (impl->bytes.empty()) return nullptr;
  if (FT_Init_FreeType(&impl->library) != 0) {
    impl->library = nullptr;
    LOGF("cannot start FreeType\n");
    return nullptr;
  }
  if (FT_New_Memory_Face(impl->library, impl->bytes.data(),
                         static_cast<FT_Long>(impl->bytes.size()), 0, &impl->face) != 0) {
    impl->face = nullptr;
    LOGF("not a font: %s\n", stream.GetPath().c_str());
    return nullptr;
  }
  return new Font(std::move(impl));
}

Font::Font(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

Font::~Font() = default;
