#pragma once
// The window's stand-in for a store's payment sheet: while a purchase is in progress a
// small dialog on top of everything names the product and lets the person choose how
// it ends ("Complete purchase", "Cancel purchase", "Fail purchase"). The app installs it
// when it runs in a window; tests script outcomes instead.
namespace LocalStoreDialog {
void Install();
}
