#pragma once
// The hero display builder the hero screens read: the shared utility, or a private one
// when the registry has none (never null).
class HeroInfoBuilder;

namespace HeroSheetBuilder {
HeroInfoBuilder& Get();
}
