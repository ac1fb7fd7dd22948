#pragma once

/// How the core's own windows stack on the running scene.
namespace core {

/// The drawing order of alerts, confirm panels, toasts and the spinner.
constexpr int kModalZ = 99999;
constexpr int kLoadingViewZ = 999999;
/// Alerts and confirm panels take touches before anything else.
constexpr int kAlertTouchPriority = -1024;
/// The loading view comes next, ahead of every window and of the tutorial's shade. The spinner keeps the default: a
/// guide's layer still answers over it.
constexpr int kBusyTouchPriority = -1000;

} // namespace core
