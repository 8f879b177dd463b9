#pragma once

// Everything a game component may use of the engine layer.
#include "platform/World.h"
#include "platform/look/Animator.h"
#include "platform/look/AudioSource.h"
#include "platform/look/Camera.h"
#include "platform/look/CameraShake.h"
#include "platform/look/Light.h"
#include "platform/look/MeshRenderer.h"
#include "platform/look/OutlineHighlight.h"
#include "platform/look/ParticleSystem.h"
#include "platform/look/SceneLook.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectLayout.h"
#include "platform/ui/ScrollContent.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/TextLabel.h"
