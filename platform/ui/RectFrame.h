#pragma once
// One step of placing rects: the frame of an object from its parent's frame and its
// own transform. RectTransform::FrameOf climbs to the canvas with it; a walk down the
// tree passes each frame on to the children instead.
#include "platform/ui/RectTransform.h"

RectTransform::Frame ChildFrame(const RectTransform::Frame& parent, const RectTransform& rt);
