#pragma once

#include <string>

#include "platform/World.h"

namespace platform {

// A picture on the user interface; the sprite is named, and the renderer draws it by name.
class Image : public Behaviour<Image> {
  public:
    static constexpr const char* kClassName = "Image";
    static void Describe(ClassBuilder<Image>& c) { c.Field("sprite", &Image::sprite); }
    std::string sprite;
    Color color{1, 1, 1, 1};
};

}  // namespace platform
