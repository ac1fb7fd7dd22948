#pragma once

/// How the core's own windows stack on the running scene.
namespace core {

/// The drawing order of alerts, confirm panels, toasts and the spinner.
constexpr int kModalZ = 99999;
constexpr int kLoadingViewZ = 999999;
/// Alerts and confirm panels take touches before anything else. The spinner and the loading view keep the default:
/// they stop the windows below them, while a guide's layer still answers over them.
constexpr int kAlertTouchPriority = -1024;

} // namespace core
