// OpenGL objects owned by script objects. Their names are queued for deletion
// at the end of the frame, never deleted from inside the garbage collector.
#pragma once

#include <string>

class GlListID {
 public:
  GlListID();
  ~GlListID();
  GlListID(const GlListID&) = delete;  // one name, queued once
  GlListID& operator=(const GlListID&) = delete;
  int get() const { return id; }

 private:
  int id;
};

class GlShader {
 public:
  // "VERTEX_SHADER" or "FRAGMENT_SHADER"; anything else stops the program.
  explicit GlShader(const std::string& type);
  ~GlShader();
  GlShader(const GlShader&) = delete;  // one name, queued once
  GlShader& operator=(const GlShader&) = delete;
  int get() const { return id; }

 private:
  int id;
};

class GlProgram {
 public:
  GlProgram();
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;  // one name, queued once
  GlProgram& operator=(const GlProgram&) = delete;
  int get() const { return id; }

 private:
  int id;
};
