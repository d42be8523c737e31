#pragma once
// Plugs into the service locator where the lower screens' buttons lead and what they
// hand over to screens above them; called once the main scene's screens are built.
void RegisterScreenRoutes();
