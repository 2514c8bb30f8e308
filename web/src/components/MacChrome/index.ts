export { MacChrome, type MacChromeProps } from "./MacChrome";
export { MacMenuBar, type MacMenuBarProps } from "./MacMenuBar";
export { MacDock, type MacDockProps } from "./MacDock";
export { AppIcon, type AppIconProps } from "./AppIcon";
export { MacWindowControls, type MacWindowControlsProps } from "./MacWindowControls";
export {
  appIconPath,
  macAppName,
  macMenuTitles,
  macDockApps,
  macSystemDockApps,
  type ChromeConfig,
  type DockApp,
} from "./macApps";
