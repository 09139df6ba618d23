// OpenGL textures made from images.
#include "vorl/texture.h"

#include <epoxy/gl.h>

#include "vorl/gl_unpack_state.h"
#include "vorl/image.h"
#include "vorl/log.h"

static const char kLogModule[] = "vorl";

// With a null image this returns at once, so gl_id_ stays 0. Otherwise the 2D binding found on
// entry is restored before returning, so making a texture never changes the caller's bound
// texture.
Texture::Texture(const Image* image, int min_filter, int mag_filter) : image_(image) {
  if (!image) return;
  GLint previous = 0;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &previous);
  GLuint id = 0;
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min_filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mag_filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  {
    // The unpack state set here lasts only for this upload and is undone when the block ends.
    vorl::ScopedUnpackState unpack(4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image->GetInternalWidth(), image->GetInternalHeight(),
                 0, GL_RGBA, GL_UNSIGNED_BYTE, image->GetPixels());
  }
  // A refused upload leaves level 0 empty; this asks without touching the
  // error flag that scripts may be watching.
  GLint uploaded_width = 0;
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &uploaded_width);
  glBindTexture(GL_TEXTURE_2D, previous);
  // Success needs both a generated name and a level 0 whose width matches the image's internal
  // width.
  if (id != 0 && uploaded_width == image->GetInternalWidth()) {
    gl_id_ = id;
    return;
  }
  LOGF("texture upload of %dx%d failed\n", image->GetInternalWidth(), image->GetInternalHeight());
  // The name is freed here, so gl_id_ stays 0 and the destructor has nothing to delete.
  if (id != 0) glDeleteTextures(1, &id);
}

Texture::~Texture() {
  if (gl_id_ != 0) glDeleteTextures(1, &gl_id_);
}
