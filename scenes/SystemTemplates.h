#pragma once
#include <vector>

#include "platform/scene/Template.h"

// The system templates of the start-up, in creation order.
std::vector<Template> SystemTemplates();
