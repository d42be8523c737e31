#pragma once
// Builds the in-game log's overlay for a HelperLog (call before HelperLog::Init):
// a canvas above every screen, kept across scene loads, with
//   LogTapArea  a small hidden area in the top-left corner; a double tap shows the log
//   LogPanel    hidden at first: the collected lines ("LogText") and a "Close" button
class GameObject;
class HelperLog;

namespace HelperLogOverlay {

constexpr int SORTING_ORDER = 1000;

GameObject* Build(HelperLog* log);

}  // namespace HelperLogOverlay
