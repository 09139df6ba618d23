// An OpenGL texture made from an image's whole internal buffer.
#pragma once

class Image;

class Texture {
 public:
  // Uploads `image` with the given minification and magnification filters.
  // The image stays the caller's.
  Texture(const Image* image, int min_filter, int mag_filter);
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  const Image* GetImage() const { return image_; }

  unsigned gl_id_ = 0;  // 0 when the upload failed

 private:
  const Image* image_;
};
