/*
 * Works out how much client memory an OpenGL pixel transfer or client array reaches, and where the
 * pixels lie in it. Pixel-store state is read from OpenGL through tables that pair each query with
 * the PixelStorage field it fills. ImageLayout and BitmapLayout turn that state into a first
 * offset, strides and a total in 128-bit arithmetic, and Checked rejects any total above
 * kMaxClientBytes. GatherPixels then uses those offsets to copy rows out of a float buffer. Two
 * lookup tables give component counts for formats and evaluator targets, with a fallback for
 * values not listed.
 */
#include "luagl/client_data_sizes.h"

#include <iterator>

namespace {

// Wide enough for every product of the int-sized dimensions and state below.
using Wide = unsigned __int128;

// Callers pass an alignment that HasNegative has kept at 1 or more, so the division is never by
// zero; for example, RoundUp(10, 4) = 13 / 4 * 4 = 12.
Wide RoundUp(Wide value, Wide multiple) { return (value + multiple - 1) / multiple * multiple; }

struct StorageState {
  GLenum pname;
  GLint PixelStorage::*member;
};

// The unpack table has no image-height or skip-images entry, so those fields keep their default of
// 0.
constexpr StorageState kUnpackState[] = {
    {GL_UNPACK_ALIGNMENT, &PixelStorage::alignment},
    {GL_UNPACK_ROW_LENGTH, &PixelStorage::row_length},
    {GL_UNPACK_SKIP_PIXELS, &PixelStorage::skip_pixels},
    {GL_UNPACK_SKIP_ROWS, &PixelStorage::skip_rows},
};
static_assert(std::size(kUnpackState) == 4);

constexpr StorageState kPackState[] = {
    {GL_PACK_ALIGNMENT, &PixelStorage::alignment},
    {GL_PACK_ROW_LENGTH, &PixelStorage::row_length},
    {GL_PACK_IMAGE_HEIGHT, &PixelStorage::image_height},
    {GL_PACK_SKIP_PIXELS, &PixelStorage::skip_pixels},
    {GL_PACK_SKIP_ROWS, &PixelStorage::skip_rows},
    {GL_PACK_SKIP_IMAGES, &PixelStorage::skip_images},
};
static_assert(std::size(kPackState) == 6);

template <std::size_t n>
PixelStorage QueryStorage(const StorageState (&states)[n]) {
  // Fields that the table does not name keep their defaults from PixelStorage.
  PixelStorage storage;
  for (const StorageState& state : states) glGetIntegerv(state.pname, &(storage.*state.member));
  return storage;
}

// An alignment below 1 is refused as well, because RoundUp would divide by it.
bool HasNegative(const PixelStorage& s) {
  return s.alignment < 1 || s.row_length < 0 || s.image_height < 0 || s.skip_pixels < 0 ||
         s.skip_rows < 0 || s.skip_images < 0;
}

// Only the total is compared with the limit; when it passes, all four values are narrowed to
// size_t.
PixelLayout Checked(Wide bytes, Wide first, Wide row_stride, Wide image_stride) {
  if (bytes > kMaxClientBytes) return {};
  return {true, static_cast<std::size_t>(bytes), static_cast<std::size_t>(first),
          static_cast<std::size_t>(row_stride), static_cast<std::size_t>(image_stride)};
}

struct FormatComponents {
  GLenum format;
  int components;
};

constexpr FormatComponents kFormatComponents[] = {
    {GL_COLOR_INDEX, 1}, {GL_STENCIL_INDEX, 1}, {GL_DEPTH_COMPONENT, 1},
    {GL_RED, 1},         {GL_GREEN, 1},         {GL_BLUE, 1},
    {GL_ALPHA, 1},       {GL_LUMINANCE, 1},     {GL_LUMINANCE_ALPHA, 2},
    {GL_RGB, 3},         {GL_BGR, 3},           {GL_RGBA, 4},
    {GL_BGRA, 4},
};
static_assert(std::size(kFormatComponents) == 13);

// This is the largest count in kFormatComponents (RGBA and BGRA), the fallback used by
// MostComponentsOfFormat.
constexpr int kMostComponents = 4;

struct MapTarget {
  GLenum target;
  int components;
};

// Targets not listed fall through to 1 in MapComponents.
constexpr MapTarget kMapComponents[] = {
    {GL_MAP1_COLOR_4, 4},         {GL_MAP1_TEXTURE_COORD_4, 4}, {GL_MAP1_VERTEX_4, 4},
    {GL_MAP2_COLOR_4, 4},         {GL_MAP2_TEXTURE_COORD_4, 4}, {GL_MAP2_VERTEX_4, 4},
    {GL_MAP1_NORMAL, 3},          {GL_MAP1_TEXTURE_COORD_3, 3}, {GL_MAP1_VERTEX_3, 3},
    {GL_MAP2_NORMAL, 3},          {GL_MAP2_TEXTURE_COORD_3, 3}, {GL_MAP2_VERTEX_3, 3},
    {GL_MAP1_TEXTURE_COORD_2, 2}, {GL_MAP2_TEXTURE_COORD_2, 2},
};
static_assert(std::size(kMapComponents) == 14);

}  // namespace

PixelStorage QueryUnpackStorage() { return QueryStorage(kUnpackState); }

PixelStorage QueryPackStorage() { return QueryStorage(kPackState); }

// Example: width 3, height 2, depth 1, RGB with 1-byte components, alignment 4. The group is 3
// bytes and a 9-byte row is rounded to a 12-byte stride, so bytes = 1*12 + 3*3 = 21, without the
// last row's padding.
PixelLayout ImageLayout(GLint width, GLint height, GLint depth, int components, int component_bytes,
                        const PixelStorage& storage) {
  if (width < 0 || height < 0 || depth < 0 || components < 1 || component_bytes < 1 ||
      HasNegative(storage)) {
    return {};
  }
  const Wide group = Wide(components) * Wide(component_bytes);
  // A positive row_length sets only the stride; the last row still counts just width pixels.
  const Wide row_pixels = storage.row_length > 0 ? storage.row_length : width;
  const Wide alignment = storage.alignment;
  // Rows start at multiples of the alignment unless a component is at least
  // as large as it.
  const Wide row_stride = Wide(component_bytes) >= alignment
                              ? group * row_pixels
                              : RoundUp(group * row_pixels, alignment);
  // A positive image_height likewise sets only the spacing between images.
  const Wide image_rows = storage.image_height > 0 ? storage.image_height : height;
  const Wide image_stride = row_stride * image_rows;
  const Wide first = Wide(storage.skip_images) * image_stride +
                     Wide(storage.skip_rows) * row_stride + Wide(storage.skip_pixels) * group;
  // Returning early also keeps depth - 1 and height - 1 from turning into huge unsigned values
  // below.
  if (width == 0 || height == 0 || depth == 0) return Checked(0, first, row_stride, image_stride);
  const Wide bytes =
      first + Wide(depth - 1) * image_stride + Wide(height - 1) * row_stride + Wide(width) * group;
  return Checked(bytes, first, row_stride, image_stride);
}

PixelLayout BitmapLayout(GLint width, GLint height, const PixelStorage& storage) {
  if (width < 0 || height < 0 || HasNegative(storage)) return {};
  const Wide row_bits = storage.row_length > 0 ? storage.row_length : width;
  const Wide alignment = storage.alignment;
  // Each pixel is one bit, so width 10 at alignment 4 gives (10 + 7) / 8 = 2 bytes, rounded up to
  // a 4-byte stride.
  const Wide row_stride = RoundUp((row_bits + 7) / 8, alignment);
  // Skipped pixels count here only as whole bytes.
  const Wide first = Wide(storage.skip_rows) * row_stride + Wide(storage.skip_pixels) / 8;
  if (width == 0 || height == 0) return Checked(0, first, row_stride, 0);
  // The last row is read up to the byte holding its last bit.
  const Wide bytes = (Wide(storage.skip_rows) + Wide(height) - 1) * row_stride +
                     (Wide(storage.skip_pixels) + Wide(width) + 7) / 8;
  // Example: width 10, height 3, no skips, stride 4 gives 2 * 4 + 17 / 8 = 10 bytes.
  return Checked(bytes, first, row_stride, 0);
}

std::vector<float> GatherPixels(const std::vector<float>& buffer, const PixelLayout& layout,
                                GLint width, GLint height, GLint depth, int components) {
  std::vector<float> pixels;
  if (width <= 0 || height <= 0 || depth <= 0) return pixels;
  // Only the pixels' own values are copied, so any row padding in the buffer is dropped.
  const std::size_t row_values = static_cast<std::size_t>(width) * components;
  pixels.reserve(row_values * height * depth);
  for (GLint image = 0; image < depth; ++image) {
    for (GLint row = 0; row < height; ++row) {
      // The layout's byte offsets become float indices by dividing by sizeof(float).
      const std::size_t offset =
          (layout.first + image * layout.image_stride + row * layout.row_stride) / sizeof(float);
      pixels.insert(pixels.end(), buffer.begin() + offset, buffer.begin() + offset + row_values);
    }
  }
  return pixels;
}

int ComponentsOfFormat(GLenum format) {
  for (const FormatComponents& row : kFormatComponents) {
    if (row.format == format) return row.components;
  }
  return 0;
}

int MostComponentsOfFormat(GLenum format) {
  const int components = ComponentsOfFormat(format);
  // An unlisted format gets 4, so a buffer sized with it is never smaller than any listed format
  // needs.
  return components != 0 ? components : kMostComponents;
}

// The last element needs only element_bytes, not a full stride. For example, 40 bytes with 12-byte
// elements and stride 16 gives (40 - 12) / 16 + 1 = 2.
std::size_t ClientArrayElements(std::size_t bytes, std::size_t element_bytes, std::size_t stride) {
  const std::size_t step = stride != 0 ? stride : element_bytes;
  // This test comes before the division, so a zero element size never becomes a zero step.
  if (element_bytes == 0 || bytes < element_bytes) return 0;
  return (bytes - element_bytes) / step + 1;
}

int MapComponents(GLenum target) {
  for (const MapTarget& row : kMapComponents) {
    if (row.target == target) return row.components;
  }
  return 1;
}
