export { useWindowManager, type WindowManager, type WindowManagerOptions } from "./useWindowManager";
export { frameElementId, type PointerMove, type PointerPress } from "./usePointerActions";
