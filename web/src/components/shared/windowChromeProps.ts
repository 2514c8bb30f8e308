import type { ReactNode } from "react";
import type { PointerPress } from "../WindowManager";

/** What every application receives for its own header. */
export interface WindowChromeProps {
  /** The traffic lights in the macOS look; nothing in the Windows look. */
  macWindowControls: ReactNode;
  /** Presses on the application's own header in the macOS look: they drag the window. */
  onMacTitleBarPointerDown: (event: PointerPress) => void;
}
