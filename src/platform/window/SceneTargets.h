#pragma once

#include "platform/window/Gl.h"

namespace platform::window {

// The surface patterns as one texture array, a layer for each surface, mipmapped.
class SurfaceArray {
  public:
    ~SurfaceArray() { Release(); }
    // Makes the patterns at `size` texels a side, unless they are already at that size.
    void Make(int size);
    void Release();
    void Abandon() { texture_ = 0, size_ = 0; }
    GLuint texture() const { return texture_; }

  private:
    GLuint texture_ = 0;
    int size_ = 0;
};

// A depth texture drawn from a light, looked up with comparison for its shadow.
class ShadowMap {
  public:
    ~ShadowMap() { Release(); }
    void Make(int size);
    void Release();
    void Abandon() { texture_ = framebuffer_ = 0, size_ = 0; }
    // Binds its framebuffer and viewport and clears the depth.
    void Begin();
    GLuint texture() const { return texture_; }
    int size() const { return size_; }

  private:
    GLuint texture_ = 0, framebuffer_ = 0;
    int size_ = 0;
};

// An anti-aliased colour and depth target the size of the window, resolved into the window's
// own framebuffer when the scene is drawn.
class MultisampleTarget {
  public:
    ~MultisampleTarget() { Release(); }
    // False when the driver cannot make it; the scene is then drawn straight to the window.
    bool Make(int width, int height, int samples);
    void Release();
    void Abandon() { framebuffer_ = color_ = depth_ = 0, width_ = height_ = samples_ = 0; }
    void Bind() const;
    void Resolve() const;

  private:
    GLuint framebuffer_ = 0, color_ = 0, depth_ = 0;
    int width_ = 0, height_ = 0, samples_ = 0;
};

}  // namespace platform::window
