#pragma once

// These mark an object for kinds of device that need no special treatment here, so it stays as it was placed.
#include "engine/behaviour.h"

namespace mire {

class KeepScale : public Behaviour {};
class MoveIfController : public Behaviour {};
class MoveIfPC : public Behaviour {};
class ScaleToCamera : public Behaviour {};
class ShowAndHideAreas : public Behaviour {};
class SwitchIconIfAppleTV : public Behaviour {};

}  // namespace mire
