// OpenGL objects owned by script objects. Their names are queued for deletion
// at the end of the frame, never deleted from inside the garbage collector.
#pragma once

#include <string>

class GlListID {
 public:
  GlListID();
  ~GlListID();
  int get() const { return id; }

 private:
  int id;
};

class GlShader {
 public:
  // "VERTEX_SHADER" or "FRAGMENT_SHADER"; anything else stops the program.
  explicit GlShader(const std::string& type);
  ~GlShader();
  int get() const { return id; }

 private:
  int id;
};

class GlProgram {
 public:
  GlProgram();
  ~GlProgram();
  int get() const { return id; }

 private:
  int id;
};
