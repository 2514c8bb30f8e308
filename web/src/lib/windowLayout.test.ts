import {
  applyPointerMove,
  clamp,
  createInitialLayouts,
  fallbackLauncherFrame,
  initialZOrder,
  resizeCursor,
  resizeEdgeAt,
  restoredLayout,
  toggleHiddenLayout,
  toggleMaximizeLayout,
  toggleMinimizeLayout,
  type PointerAction,
  type ResizeEdge,
  type WindowLayout,
} from "./windowLayout";

const viewport = { width: 1600, height: 980 };

function frames(layouts: WindowLayout[]) {
  return Object.fromEntries(
    layouts.map((layout) => [layout.id, [layout.position.x, layout.position.y, layout.size.width, layout.size.height]]),
  );
}

function layoutOf(profile: string, id: string, size = viewport) {
  const layout = createInitialLayouts(profile, size).find((entry) => entry.id === id);
  if (!layout) throw new Error(`no ${id}`);
  return layout;
}

function action(layout: WindowLayout, mode: "drag" | "resize", resizeEdge?: ResizeEdge): PointerAction {
  return {
    id: layout.id,
    mode,
    resizeEdge,
    startX: 500,
    startY: 500,
    originPosition: layout.position,
    originSize: layout.size,
  };
}

function move(layout: WindowLayout, mode: "drag" | "resize", dx: number, dy: number, edge?: ResizeEdge, size = viewport) {
  const moved = applyPointerMove(layout, action(layout, mode, edge), 500 + dx, 500 + dy, size);
  return [moved.position.x, moved.position.y, moved.size.width, moved.size.height];
}

describe("initial layouts", () => {
  it("gives the tabled frames at 1600 × 980", () => {
    expect(frames(createInitialLayouts("developer", viewport))).toEqual({
      terminal: [18, 120, 550, 353],
      ide: [144, 134, 1180, 790],
      browser: [344, 46, 1056, 806],
      chat: [766, 450, 820, 430],
      dashboard: [1264, 92, 320, 700],
    });
    expect(frames(createInitialLayouts("office", viewport))).toEqual({
      terminal: [32, 146, 1120, 706],
      ide: [288, 108, 1008, 756],
      browser: [470, 92, 1088, 722],
      chat: [1100, 352, 448, 420],
      dashboard: [448, 250, 928, 540],
    });
  });

  it("follows the viewport at 1920 × 1080", () => {
    const big = { width: 1920, height: 1080 };
    expect(frames([layoutOf("developer", "chat", big)])).toEqual({ chat: [1061, 538, 845, 442] });
    expect(frames([layoutOf("office", "dashboard", big)])).toEqual({ dashboard: [538, 307, 1114, 583] });
  });

  it.each([
    // 0.7 × 1315 = 920.5 and 0.58 × 1625 = 942.5 exactly; both round up.
    [1315, "terminal", 921],
    [1625, "dashboard", 943],
  ])("rounds an exact half of the viewport share up (office, %i wide: %s)", (width, id, expected) => {
    expect(layoutOf("office", id, { width, height: 980 }).size.width).toBe(expected);
  });

  it("keeps titles, minimum sizes and tilts, and starts with no state", () => {
    const developer = createInitialLayouts("developer", viewport);
    expect(developer.map((l) => l.title)).toEqual(["Terminal", "Code", "Browser", "Chat", "Dashboard"]);
    expect(createInitialLayouts("office", viewport).map((l) => l.title)).toEqual([
      "Spreadsheet",
      "Document",
      "Calendar",
      "Tasks",
      "Browser",
    ]);
    expect(developer.map((l) => l.rotation)).toEqual([-0.45, -0.18, 0.24, -0.32, 0.42]);
    expect(layoutOf("developer", "chat").minSize).toEqual({ width: 700, height: 440 });
    for (const layout of developer) {
      expect(layout.isHidden || layout.isMinimized || layout.isMaximized || layout.restoreFrame).toBeFalsy();
    }
  });

  it("treats an unknown profile as developer, and defaults to the developer profile", () => {
    expect(createInitialLayouts("anything", viewport)).toEqual(createInitialLayouts("developer", viewport));
    expect(createInitialLayouts(undefined, viewport)).toEqual(createInitialLayouts("developer", viewport));
  });

  it("starts with the editor or document in front", () => {
    expect(initialZOrder("developer")).toEqual(["terminal", "browser", "dashboard", "chat", "ide"]);
    expect(initialZOrder("office")).toEqual(["terminal", "dashboard", "chat", "browser", "ide"]);
  });
});

describe("clamp, resizeEdgeAt and resizeCursor", () => {
  it("lets the lower bound win when the bounds cross", () => {
    expect(clamp(5, 0, 10)).toBe(5);
    expect(clamp(-1, 0, 10)).toBe(0);
    expect(clamp(11, 0, 10)).toBe(10);
    expect(clamp(5, 20, 10)).toBe(20);
  });

  const rect = { left: 100, top: 100, right: 300, bottom: 200 };
  it.each([
    [100, 100, "nw"],
    [300, 100, "ne"],
    [104, 196, "sw"],
    [296, 194, "se"],
    [200, 106, "n"],
    [200, 194, "s"],
    [106, 150, "w"],
    [294, 150, "e"],
    [200, 150, null],
    [107, 150, null],
  ])("finds the edge under (%i, %i): %s", (x, y, edge) => {
    expect(resizeEdgeAt(x, y, rect)).toBe(edge);
  });

  it("accepts another band width", () => {
    expect(resizeEdgeAt(110, 150, rect, 10)).toBe("w");
  });

  it.each([
    ["n", "ns-resize"],
    ["s", "ns-resize"],
    ["e", "ew-resize"],
    ["w", "ew-resize"],
    ["ne", "nesw-resize"],
    ["sw", "nesw-resize"],
    ["nw", "nwse-resize"],
    ["se", "nwse-resize"],
    [null, "default"],
  ] as const)("gives %s the cursor %s", (edge, cursor) => {
    expect(resizeCursor(edge)).toBe(cursor);
  });
});

describe("dragging", () => {
  const terminal = layoutOf("developer", "terminal");

  it("moves by the pointer's offset", () => {
    expect(move(terminal, "drag", 40, 30)).toEqual([58, 150, 550, 353]);
  });

  it("never takes the top edge above 56", () => {
    expect(move(terminal, "drag", 0, -500)).toEqual([18, 56, 550, 353]);
    // The developer browser starts at 46 and jumps to 56 on its first move.
    expect(move(layoutOf("developer", "browser"), "drag", 1, 0)).toEqual([345, 56, 1056, 806]);
  });

  it("keeps 72 px on screen sideways and at the bottom", () => {
    expect(move(terminal, "drag", -5000, 0)).toEqual([72 - 550, 120, 550, 353]);
    expect(move(terminal, "drag", 5000, 5000)).toEqual([1600 - 72, 980 - 72, 550, 353]);
  });

  it("leaves a maximised window alone", () => {
    const maximised = toggleMaximizeLayout(terminal, "macos", viewport);
    expect(applyPointerMove(maximised, action(maximised, "drag"), 900, 900, viewport)).toBe(maximised);
  });
});

describe("resizing", () => {
  const terminal = layoutOf("developer", "terminal"); // 18, 120, 550 × 353, min 380 × 220

  it.each([
    ["e", 50, 0, [18, 120, 600, 353]],
    ["s", 0, 40, [18, 120, 550, 393]],
    ["w", -10, 0, [16, 120, 552, 353]],
    ["n", 0, -30, [18, 90, 550, 383]],
    ["se", -1000, -1000, [18, 120, 380, 220]],
    ["se", 5000, 5000, [18, 120, 1600 - 16 - 18, 980 - 16 - 120]],
    ["nw", 100, 50, [118, 170, 450, 303]],
    ["nw", 1000, 1000, [188, 253, 380, 220]],
    ["n", 0, -500, [18, 56, 550, 417]],
  ] as const)("from %s by (%i, %i)", (edge, dx, dy, expected) => {
    expect(move(terminal, "resize", dx, dy, edge)).toEqual(expected);
  });

  it("keeps the opposite corner fixed on a north-west resize", () => {
    const [x, y, width, height] = move(terminal, "resize", 37, 21, "nw");
    expect([x + width, y + height]).toEqual([18 + 550, 120 + 353]);
  });

  it("still gives the minimum size when it does not fit the viewport", () => {
    const tiny = { width: 400, height: 300 };
    expect(move(terminal, "resize", 10, 10, "se", tiny)).toEqual([18, 120, 380, 220]);
  });
});

describe("maximise, minimise, close and restore", () => {
  const terminal = layoutOf("developer", "terminal");
  const before = { position: terminal.position, size: terminal.size };

  it("maximises below the menu bar or above the taskbar", () => {
    const mac = toggleMaximizeLayout(terminal, "macos", viewport);
    expect([mac.position, mac.size, mac.isMaximized]).toEqual([{ x: 0, y: 32 }, { width: 1600, height: 948 }, true]);
    const win = toggleMaximizeLayout(terminal, "windows", viewport);
    expect([win.position, win.size]).toEqual([{ x: 0, y: 0 }, { width: 1600, height: 924 }]);
  });

  it("goes back to the frame from before a maximise", () => {
    const back = toggleMaximizeLayout(toggleMaximizeLayout(terminal, "macos", viewport), "macos", viewport);
    expect(back).toEqual({ ...terminal, isHidden: false, isMaximized: false, isMinimized: false });
    expect("restoreFrame" in back).toBe(false);
  });

  it("minimises into the launcher and returns the exact frame", () => {
    const launcher = { position: { x: 700, y: 900 }, size: { width: 40, height: 40 } };
    const minimised = toggleMinimizeLayout(terminal, launcher);
    expect([minimised.position, minimised.size, minimised.isMinimized]).toEqual([launcher.position, launcher.size, true]);
    expect(minimised.restoreFrame).toEqual(before);
    expect(restoredLayout(minimised)).toMatchObject({ ...before, isMinimized: false, isHidden: false });
    expect(toggleMinimizeLayout(minimised, launcher)).toMatchObject({ ...before, isMinimized: false });
  });

  it("brings a minimised maximised window back with the full-desktop frame, not maximised", () => {
    const maximised = toggleMaximizeLayout(terminal, "macos", viewport);
    const back = restoredLayout(toggleMinimizeLayout(maximised, fallbackLauncherFrame("macos", viewport)));
    expect([back.position, back.size, back.isMaximized]).toEqual([{ x: 0, y: 32 }, { width: 1600, height: 948 }, false]);
  });

  it("falls back to a square above the bottom edge", () => {
    expect(fallbackLauncherFrame("macos", viewport)).toEqual({ position: { x: 768, y: 906 }, size: { width: 64, height: 64 } });
    expect(fallbackLauncherFrame("windows", viewport)).toEqual({ position: { x: 780, y: 906 }, size: { width: 40, height: 40 } });
  });

  it("reopens a closed window at its place, its width at least the minimum, 320 px high", () => {
    const closed = toggleHiddenLayout(terminal);
    expect(closed.isHidden).toBe(true);
    expect(restoredLayout(closed)).toMatchObject({ position: terminal.position, size: { width: 550, height: 320 }, isHidden: false });
    const narrow = { ...terminal, size: { width: 200, height: 500 } };
    expect(restoredLayout(toggleHiddenLayout(narrow)).size).toEqual({ width: 380, height: 320 });
  });

  it("reopens a closed maximised window at the full-desktop place and width, 320 px high", () => {
    const reopened = restoredLayout(toggleHiddenLayout(toggleMaximizeLayout(terminal, "windows", viewport)));
    expect([reopened.position, reopened.size, reopened.isMaximized]).toEqual([{ x: 0, y: 0 }, { width: 1600, height: 320 }, false]);
  });
});
