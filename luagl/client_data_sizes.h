// How much client memory OpenGL touches: pixel rectangles and bitmaps under
// the pixel-store state, and the elements a client array can supply. The gl
// functions compare these sizes with the arrays they made before OpenGL reads
// or writes them.
#pragma once

#include <epoxy/gl.h>

#include <algorithm>
#include <climits>
#include <cstddef>
#include <vector>

// More bytes than this for one transfer is an absurd request (OpenGL counts
// sizes in GLsizei).
constexpr std::size_t kMaxClientBytes = INT_MAX;

// The pixel-store state of one direction (unpack or pack).
struct PixelStorage {
  GLint alignment = 4;
  GLint row_length = 0;
  GLint image_height = 0;
  GLint skip_pixels = 0;
  GLint skip_rows = 0;
  GLint skip_images = 0;
};

// The state that OpenGL applies when it reads pixels from client memory
// (images of one or two dimensions: no image skipping).
PixelStorage QueryUnpackStorage();
// The state that OpenGL applies when it writes pixels to client memory.
PixelStorage QueryPackStorage();

// Where the pixels of a rectangle lie in client memory, in bytes from the
// data pointer. `valid` is false for a negative dimension or state, or an
// absurd size.
struct PixelLayout {
  bool valid = false;
  std::size_t bytes = 0;  // up to and including the last byte touched
  std::size_t first = 0;  // the first pixel
  std::size_t row_stride = 0;
  std::size_t image_stride = 0;
};

// width x height x depth pixels of `components` components of
// `component_bytes` each.
PixelLayout ImageLayout(GLint width, GLint height, GLint depth, int components, int component_bytes,
                        const PixelStorage& storage);

// A bitmap of width x height bits, as glBitmap and glPolygonStipple take it.
PixelLayout BitmapLayout(GLint width, GLint height, const PixelStorage& storage);

// The pixels of an image of float components written by OpenGL into `buffer`
// with `layout`, packed row after row without gaps.
std::vector<float> GatherPixels(const std::vector<float>& buffer, const PixelLayout& layout,
                                GLint width, GLint height, GLint depth, int components);

// Lets `write` store an image of float components into a buffer under the
// pack state and returns its pixels packed; false for an absurd image. The
// buffer holds the image both with and without image skipping, so OpenGL
// stays inside it whichever it applies; the pixels are gathered as it applies
// the state to images of three dimensions (`volume`) or fewer.
template <typename Write>
bool ReadPackedImage(GLint width, GLint height, GLint depth, int components, bool volume,
                     Write write, std::vector<float>* pixels) {
  PixelStorage storage = QueryPackStorage();
  const PixelLayout with_images =
      ImageLayout(width, height, depth, components, sizeof(float), storage);
  storage.skip_images = 0;
  storage.image_height = 0;
  const PixelLayout flat = ImageLayout(width, height, depth, components, sizeof(float), storage);
  if (!with_images.valid || !flat.valid) return false;
  const std::size_t bytes = std::max(with_images.bytes, flat.bytes);
  std::vector<float> buffer((bytes + sizeof(float) - 1) / sizeof(float));
  write(buffer.data());
  *pixels = GatherPixels(buffer, volume ? with_images : flat, width, height, depth, components);
  return true;
}

// The components of a pixel of `format`; 0 for a format not listed.
int ComponentsOfFormat(GLenum format);
// At least the components OpenGL transfers for `format`: the count of a
// listed format, else the most any format has.
int MostComponentsOfFormat(GLenum format);

// How many elements a client array of `bytes` bytes supplies when each
// element takes `element_bytes` bytes and starts `stride` bytes (0: tightly
// packed) after the previous one.
std::size_t ClientArrayElements(std::size_t bytes, std::size_t element_bytes, std::size_t stride);

// The values of one control point of the evaluator `target`: 4 for the
// four-component maps, 3 for normals and three-component ones, 2 for
// two-component texture coordinates, 1 for any other.
int MapComponents(GLenum target);
