#pragma once
// The gem store popup: one page, the gem packs and the free-gem video.
#include "core/ui/PopupTab.h"

class PopupIAPShop : public PopupTab {};
