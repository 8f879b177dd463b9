#pragma once

#include "platform/Scene.h"

namespace content::house {

// What each colour of the house's palette is made of up close: the floors' boards, the kitchen's
// tiles, the outside's brick. A colour that is not the palette's stays plain.
platform::Material FinishOf(const platform::Color& color);

}  // namespace content::house
