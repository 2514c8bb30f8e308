// Geometry of the five simulated application windows: their first frames per
// profile, the stacking order, and the pure frame changes behind dragging,
// resizing, maximising, minimising, closing and reopening. All values are CSS
// pixels of the page's viewport, origin at its top-left corner.

import { clamp, roundHalfUp } from "./random";

export type WindowId = "terminal" | "ide" | "browser" | "chat" | "dashboard";

/** The slots in their fixed order; `layouts` is always kept in this order. */
export const windowIds: readonly WindowId[] = ["terminal", "ide", "browser", "chat", "dashboard"];

export type ResizeEdge = "n" | "s" | "e" | "w" | "ne" | "nw" | "se" | "sw";

export const resizeEdges: readonly ResizeEdge[] = ["n", "s", "w", "e", "nw", "ne", "sw", "se"];

export interface Point {
  x: number;
  y: number;
}

export interface Size {
  width: number;
  height: number;
}

export interface WindowFrame {
  position: Point;
  size: Size;
}

export interface WindowLayout {
  id: WindowId;
  title: string;
  position: Point;
  size: Size;
  minSize: Size;
  rotation: number;
  isHidden?: boolean;
  isMinimized?: boolean;
  isMaximized?: boolean;
  restoreFrame?: WindowFrame;
}

export interface PointerAction {
  id: WindowId;
  mode: "drag" | "resize";
  resizeEdge?: ResizeEdge;
  startX: number;
  startY: number;
  originPosition: Point;
  originSize: Size;
}

/** The edges a rectangle is measured by; a DOMRect fits. */
export interface EdgeRect {
  left: number;
  top: number;
  right: number;
  bottom: number;
}

export const taskbarHeight = 56;
export const macMenuBarHeight = 32;
export const windowMargin = 16;
export const topInset = 56;
export const bottomInset = 84;
export const resizeEdgeSize = 6;
export const keepVisibleSize = 72;
/** How long a window counts as animated after a minimise or restore; outlasts the 300 ms transition. */
export const animationPeriodMs = 340;
/** The minimise and restore flight: every animated property with the same timing. */
export const frameTransition = ["left", "top", "width", "height", "opacity", "transform", "border-radius"]
  .map((property) => `${property} 300ms cubic-bezier(0.2, 0.82, 0.2, 1)`)
  .join(", ");
/** Height of a closed window when it is opened again. */
export const reopenHeight = 320;

const fallbackViewport: Size = { width: 1600, height: 980 };

/** The viewport's inner size, or 1600 × 980 where there is no window. */
export function currentViewport(): Size {
  const view = globalThis as { innerWidth?: number; innerHeight?: number };
  if (typeof view.innerWidth === "number" && typeof view.innerHeight === "number") {
    return { width: view.innerWidth, height: view.innerHeight };
  }
  return fallbackViewport;
}

export { clamp };

/**
 * round(share × total) with the share in hundredths. Multiplying by 0.58 first
 * would turn an exact half such as 0.58 × 1625 = 942.5 into 942.49999… and round
 * it down.
 */
function part(hundredths: number, total: number): number {
  return roundHalfUp((hundredths * total) / 100);
}

function developerLayouts(W: number, H: number): WindowLayout[] {
  const U = H - topInset - bottomInset;

  const terminal = { width: clamp(part(41, W), 340, 550), height: clamp(part(42, U), 340, 460) };
  const ide = { width: clamp(part(80, W), 920, 1180), height: clamp(part(94, U), 740, 940) };
  const browser = { width: clamp(part(66, W), 860, 1420), height: clamp(part(96, U), 560, 1260) };
  const chat = { width: clamp(part(44, W), 820, 1020), height: clamp(part(47, U), 430, 560) };
  const dashboard = { width: clamp(part(19, W), 320, 400), height: clamp(part(82, U), 700, 900) };
  const ideX = clamp(part(9, W), 130, 210);

  return [
    { id: "terminal", title: "Terminal", size: terminal, position: { x: 18, y: 120 }, minSize: { width: 380, height: 220 }, rotation: -0.45 },
    { id: "ide", title: "Code", size: ide, position: { x: ideX, y: 134 }, minSize: { width: 700, height: 520 }, rotation: -0.18 },
    {
      id: "browser",
      title: "Browser",
      size: browser,
      position: { x: Math.max(ideX - 320, W - browser.width - 200), y: 46 },
      minSize: { width: 760, height: 520 },
      rotation: 0.24,
    },
    {
      id: "chat",
      title: "Chat",
      size: chat,
      position: { x: W - chat.width - 14, y: H - chat.height - 100 },
      minSize: { width: 700, height: 440 },
      rotation: -0.32,
    },
    {
      id: "dashboard",
      title: "Dashboard",
      size: dashboard,
      position: { x: Math.max(W - 350, W - dashboard.width - 16), y: 92 },
      minSize: { width: 320, height: 620 },
      rotation: 0.42,
    },
  ];
}

function officeLayouts(W: number, H: number): WindowLayout[] {
  const U = H - topInset - bottomInset;
  const B = H - 112;

  const terminal = { width: clamp(part(70, W), 920, 1380), height: clamp(part(84, U), 650, 900) };
  const ide = { width: clamp(part(63, W), 860, 1180), height: clamp(part(90, U), 720, 960) };
  const browser = { width: clamp(part(68, W), 900, 1420), height: clamp(part(86, U), 680, 920) };
  const chat = { width: clamp(part(28, W), 380, 520), height: clamp(part(48, U), 420, 560) };
  const dashboard = { width: clamp(part(58, W), 820, 1200), height: clamp(part(62, U), 540, 760) };

  return [
    { id: "terminal", title: "Spreadsheet", size: terminal, position: { x: 32, y: 146 }, minSize: { width: 760, height: 520 }, rotation: -0.18 },
    {
      id: "ide",
      title: "Document",
      size: ide,
      position: { x: clamp(part(18, W), 180, 360), y: 108 },
      minSize: { width: 780, height: 560 },
      rotation: 0.08,
    },
    {
      id: "browser",
      title: "Calendar",
      size: browser,
      position: { x: clamp(W - browser.width - 42, 16, W - browser.width - 16), y: 92 },
      minSize: { width: 820, height: 600 },
      rotation: 0.12,
    },
    {
      id: "chat",
      title: "Tasks",
      size: chat,
      position: {
        x: clamp(W - chat.width - 52, 16, W - chat.width - 16),
        y: clamp(B - chat.height - 96, 154, B - chat.height),
      },
      minSize: { width: 360, height: 360 },
      rotation: -0.2,
    },
    {
      id: "dashboard",
      title: "Browser",
      size: dashboard,
      position: {
        x: clamp(part(28, W), 260, W - dashboard.width - 16),
        y: clamp(B - dashboard.height - 78, 194, B - dashboard.height),
      },
      minSize: { width: 760, height: 500 },
      rotation: 0.18,
    },
  ];
}

/** The five first frames of a profile; anything but "office" is the developer profile. */
export function createInitialLayouts(profile: string = "developer", viewport: Size = currentViewport()): WindowLayout[] {
  return profile === "office"
    ? officeLayouts(viewport.width, viewport.height)
    : developerLayouts(viewport.width, viewport.height);
}

/** The profile's first back-to-front order; the editor or document starts in front. */
export function initialZOrder(profile: string): WindowId[] {
  return profile === "office"
    ? ["terminal", "dashboard", "chat", "browser", "ide"]
    : ["terminal", "browser", "dashboard", "chat", "ide"];
}

export function bringIdToFront(zOrder: readonly WindowId[], id: WindowId): WindowId[] {
  return [...zOrder.filter((other) => other !== id), id];
}

/** The edge band of `rect` under (x, y); corners win where two bands meet. */
export function resizeEdgeAt(x: number, y: number, rect: EdgeRect, band: number = resizeEdgeSize): ResizeEdge | null {
  const left = x - rect.left <= band;
  const right = rect.right - x <= band;
  const top = y - rect.top <= band;
  const bottom = rect.bottom - y <= band;
  if (top && left) return "nw";
  if (top && right) return "ne";
  if (bottom && left) return "sw";
  if (bottom && right) return "se";
  if (top) return "n";
  if (bottom) return "s";
  if (left) return "w";
  if (right) return "e";
  return null;
}

export function resizeCursor(edge: ResizeEdge | null | undefined): string {
  switch (edge) {
    case "n":
    case "s":
      return "ns-resize";
    case "e":
    case "w":
      return "ew-resize";
    case "ne":
    case "sw":
      return "nesw-resize";
    case "nw":
    case "se":
      return "nwse-resize";
    default:
      return "default";
  }
}

function withoutRestoreFrame(layout: WindowLayout): WindowLayout {
  const { restoreFrame: _dropped, ...rest } = layout;
  void _dropped;
  return rest;
}

/** The frame a pointer move gives the window of `action`; a maximised window stays as it is. */
export function applyPointerMove(
  layout: WindowLayout,
  action: PointerAction,
  clientX: number,
  clientY: number,
  viewport: Size,
): WindowLayout {
  if (layout.isMaximized) return layout;
  const W = viewport.width;
  const H = viewport.height;
  const dx = clientX - action.startX;
  const dy = clientY - action.startY;
  const { originPosition: origin, originSize } = action;

  if (action.mode === "drag") {
    const x = clamp(origin.x + dx, keepVisibleSize - layout.size.width, W - keepVisibleSize);
    const y = clamp(origin.y + dy, topInset, H - keepVisibleSize);
    if (x === layout.position.x && y === layout.position.y) return layout;
    return { ...layout, position: { x, y } };
  }

  const edge = action.resizeEdge ?? "se";
  const { minSize } = layout;
  const right = origin.x + originSize.width;
  const bottom = origin.y + originSize.height;
  let x = origin.x;
  let y = origin.y;
  let width = originSize.width;
  let height = originSize.height;

  if (edge.includes("e")) width = clamp(originSize.width + dx, minSize.width, W - windowMargin - origin.x);
  if (edge.includes("s")) height = clamp(originSize.height + dy, minSize.height, H - windowMargin - origin.y);
  if (edge.includes("w")) {
    x = clamp(origin.x + dx, windowMargin, right - minSize.width);
    width = right - x;
  }
  if (edge.includes("n")) {
    y = clamp(origin.y + dy, topInset, bottom - minSize.height);
    height = bottom - y;
  }
  width = clamp(width, minSize.width, W - windowMargin - x);
  height = clamp(height, minSize.height, H - windowMargin - y);

  if (
    x === layout.position.x &&
    y === layout.position.y &&
    width === layout.size.width &&
    height === layout.size.height
  ) {
    return layout;
  }
  return { ...layout, position: { x, y }, size: { width, height } };
}

/** Maximise, or go back to the frame from before the maximise. */
export function toggleMaximizeLayout(layout: WindowLayout, operatingSystem: string, viewport: Size): WindowLayout {
  if (layout.isMaximized && layout.restoreFrame) {
    const { position, size } = layout.restoreFrame;
    return { ...withoutRestoreFrame(layout), isMaximized: false, isMinimized: false, position, size };
  }
  const windows = operatingSystem === "windows";
  return {
    ...layout,
    isHidden: false,
    isMinimized: false,
    isMaximized: true,
    restoreFrame: { position: layout.position, size: layout.size },
    position: { x: 0, y: operatingSystem === "macos" ? macMenuBarHeight : 0 },
    size: { width: viewport.width, height: viewport.height - (windows ? taskbarHeight : macMenuBarHeight) },
  };
}

/** Where a minimised window goes when its Dock icon or taskbar button is unknown. */
export function fallbackLauncherFrame(operatingSystem: string, viewport: Size): WindowFrame {
  const side = operatingSystem === "macos" ? 64 : 40;
  return {
    position: { x: viewport.width / 2 - side / 2, y: viewport.height - bottomInset + 10 },
    size: { width: side, height: side },
  };
}

/** Minimise into `launcherFrame`, or come back from it to the saved frame. */
export function toggleMinimizeLayout(layout: WindowLayout, launcherFrame: WindowFrame): WindowLayout {
  if (layout.isMinimized && layout.restoreFrame) {
    const { position, size } = layout.restoreFrame;
    return { ...withoutRestoreFrame(layout), isMinimized: false, position, size };
  }
  return {
    ...layout,
    isHidden: false,
    isMaximized: false,
    isMinimized: true,
    restoreFrame: { position: layout.position, size: layout.size },
    position: launcherFrame.position,
    size: launcherFrame.size,
  };
}

/** Close, or show again; either way the saved frame and the other states go. */
export function toggleHiddenLayout(layout: WindowLayout): WindowLayout {
  return { ...withoutRestoreFrame(layout), isHidden: !layout.isHidden, isMinimized: false, isMaximized: false };
}

/** Reopen a closed or minimised window: its saved frame, or its place at 320 px high. */
export function restoredLayout(layout: WindowLayout): WindowLayout {
  const frame: WindowFrame = layout.restoreFrame ?? {
    position: layout.position,
    size: { width: Math.max(layout.size.width, layout.minSize.width), height: reopenHeight },
  };
  return {
    ...withoutRestoreFrame(layout),
    isHidden: false,
    isMinimized: false,
    isMaximized: false,
    position: frame.position,
    size: frame.size,
  };
}
