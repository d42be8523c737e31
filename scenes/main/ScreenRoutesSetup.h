#pragma once
// Plugs in the services of core/PlugIns.h that the main scene's screens call: where
// their buttons lead and what they hand over to screens above them. Called once the
// main scene's screens are built.
void RegisterScreenRoutes();
