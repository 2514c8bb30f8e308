export { WindowsTaskbar, type WindowsTaskbarProps } from "./WindowsTaskbar";
export { WindowsTitleBar, type WindowsTitleBarProps } from "./WindowsTitleBar";
export { TaskbarIcon, type TaskbarIconProps } from "./TaskbarIcon";
export { taskbarApps, taskbarIconPath, type TaskbarApp } from "./taskbarApps";
