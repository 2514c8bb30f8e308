export { useWindowManager, type WindowManager, type WindowManagerOptions } from "./useWindowManager";
export { frameElementId, isWindowControl, type PointerMove, type PointerPress } from "./usePointerActions";
