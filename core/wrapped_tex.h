// Script textures: an image from data/ uploaded as an OpenGL texture.
#pragma once

#include <string>

struct lua_State;
class Image;
class Texture;

class WrappedTex {
 public:
  WrappedTex(Image* image, Texture* tex, const std::string& name);
  ~WrappedTex();
  WrappedTex(const WrappedTex&) = delete;
  WrappedTex& operator=(const WrappedTex&) = delete;

  int GetWidth() const;
  int GetHeight() const;
  int GetInternalWidth() const;
  int GetInternalHeight() const;
  // Binds the texture for drawing, with a half-texel texture matrix and
  // nearest magnification.
  void SetTexture();
  // The pixel at (x, y) as a little-endian number; outside the image the
  // program stops.
  unsigned long GetPixel(int x, int y) const;
  const std::string& GetName() const { return name; }

 private:
  Texture* tex;
  Image* image;
  std::string name;
};

// Loads data/<name>.png, else data/<name>.jpg; null when neither loads.
// Textures live until the process ends.
WrappedTex* LoadTexture(const std::string& name);
void SetNoTexture();
// Pushes the text form <texture "name">.
void WrappedTexToString(lua_State* L, WrappedTex& tex);
