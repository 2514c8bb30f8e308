// The desktop's windows in real Chromium: first frames, dragging, resizing,
// closing, minimising, maximising, pointer hiding and the stored configuration.
import { test } from "node:test";
import assert from "node:assert/strict";
import { blankPath, dragBy, frameOf, saveScreenshot, settle, storageKey, withDesktop, zIndexOf } from "./harness.mjs";

const developer = { profile: "developer" };

test("the five frames stand at the tabled places at 1600 × 980 in both profiles", async () => {
  const expected = {
    developer: {
      terminal: [18, 120, 550, 353],
      ide: [144, 134, 1180, 790],
      browser: [344, 46, 1056, 806],
      chat: [766, 450, 820, 430],
      dashboard: [1264, 92, 320, 700],
    },
    office: {
      terminal: [32, 146, 1120, 706],
      ide: [288, 108, 1008, 756],
      browser: [470, 92, 1088, 722],
      chat: [1100, 352, 448, 420],
      dashboard: [448, 250, 928, 540],
    },
  };
  const order = { developer: ["terminal", "browser", "dashboard", "chat", "ide"], office: ["terminal", "dashboard", "chat", "browser", "ide"] };
  for (const profile of ["developer", "office"]) {
    await withDesktop({ config: { profile } }, async (page) => {
      for (const [slot, [x, y, width, height]] of Object.entries(expected[profile])) {
        assert.deepEqual(await frameOf(page, slot), { x, y, width, height }, `${profile} ${slot}`);
        const box = await page.locator(`#tesk-window-${slot}`).boundingBox();
        // Drawn where the frame says, give or take the slight tilt.
        assert.ok(Math.abs(box.x - x) < 4 && Math.abs(box.width - width) < 8, `${profile} ${slot} drawn at ${JSON.stringify(box)}`);
      }
      for (const [index, slot] of order[profile].entries()) {
        assert.equal(await zIndexOf(page, slot), index + 10, `${profile} ${slot} stacking`);
      }
    });
  }
});

test("frames, title strips, resize handles and the page's global rules have their look", async () => {
  const dark = { border: "rgba(255, 255, 255, 0.08)", background: "rgb(23, 25, 29)", strip: "rgb(27, 29, 34)", stripBorder: "rgba(255, 255, 255, 0.08)" };
  const light = { border: "rgba(0, 0, 0, 0.12)", background: "rgb(246, 246, 246)", strip: "rgb(243, 243, 243)", stripBorder: "rgba(0, 0, 0, 0.1)" };
  for (const [operatingSystem, colorMode, radius, colours] of [
    ["macos", "dark", "20px", dark],
    ["macos", "light", "20px", light],
    ["windows", "dark", "8px", dark],
    ["windows", "light", "8px", light],
  ]) {
    await withDesktop({ config: { ...developer, operatingSystem, colorMode } }, async (page) => {
      const readLook = () => page.$eval("#tesk-window-ide", (frame) => {
        const style = getComputedStyle(frame);
        const sheen = getComputedStyle(frame, "::before");
        const parts = [...frame.querySelectorAll(":scope > div:not([data-resize-edge])")];
        const body = parts.at(-1);
        const stripStyle = parts.length > 1 ? getComputedStyle(parts[0]) : null;
        const handles = Object.fromEntries(
          [...frame.querySelectorAll("[data-resize-edge]")].map((handle) => [
            handle.dataset.resizeEdge,
            [handle.offsetLeft, handle.offsetTop, handle.offsetWidth, handle.offsetHeight, getComputedStyle(handle).cursor, getComputedStyle(handle).zIndex],
          ]),
        );
        return {
          frame: [style.borderTopWidth, style.borderTopColor, style.backgroundColor, style.borderTopLeftRadius, style.boxShadow, style.overflow],
          sheen: [sheen.position, sheen.inset, sheen.pointerEvents, sheen.backgroundImage],
          strip: stripStyle && [stripStyle.height, stripStyle.borderBottomWidth, stripStyle.borderBottomColor, stripStyle.backgroundColor],
          handles,
          inner: [frame.clientWidth, frame.clientHeight],
          parts: parts.length,
          body: [body.offsetTop, body.offsetHeight],
        };
      });
      // Input just before each read, so the pointer is not hidden (3 s idle) while the
      // cursors are read; a loaded machine may still let it hide in between: read again.
      let look;
      for (let attempt = 0; attempt < 5; attempt += 1) {
        await page.mouse.move(2 + attempt, 2);
        look = await readLook();
        if (Object.values(look.handles).every(([, , , , cursor]) => cursor !== "none")) break;
      }
      const label = `${operatingSystem} ${colorMode}`;
      assert.deepEqual(look.frame, ["1px", colours.border, colours.background, radius, "rgba(0, 0, 0, 0.42) 0px 28px 80px 0px", "hidden"], label);
      assert.deepEqual(look.sheen, ["absolute", "0px", "none", "linear-gradient(rgba(255, 255, 255, 0.03), rgba(0, 0, 0, 0) 18%)"], label);
      assert.deepEqual(look.strip, operatingSystem === "windows" ? ["36px", "1px", colours.stripBorder, colours.strip] : null, label);
      const [w, h] = look.inner;
      // The body fills the frame, less the strip in the Windows look.
      const strip = operatingSystem === "windows" ? 36 : 0;
      assert.deepEqual([look.parts, ...look.body], [strip ? 2 : 1, strip, h - strip], label);
      assert.deepEqual(
        look.handles,
        {
          n: [12, 0, w - 24, 8, "ns-resize", "30"],
          s: [12, h - 8, w - 24, 8, "ns-resize", "30"],
          w: [0, 12, 8, h - 24, "ew-resize", "30"],
          e: [w - 8, 12, 8, h - 24, "ew-resize", "30"],
          nw: [0, 0, 16, 16, "nwse-resize", "30"],
          ne: [w - 16, 0, 16, 16, "nesw-resize", "30"],
          sw: [0, h - 16, 16, 16, "nesw-resize", "30"],
          se: [w - 16, h - 16, 16, 16, "nwse-resize", "30"],
        },
        label,
      );
    });
  }

  await withDesktop({ config: developer }, async (page) => {
    const globals = await page.evaluate(() => {
      const pick = (element, pseudo, names) => names.map((name) => getComputedStyle(element, pseudo).getPropertyValue(name));
      return {
        root: pick(document.documentElement, null, ["color", "color-scheme", "font-family", "background-color", "background-image"]),
        boxes: [document.documentElement, document.body, document.getElementById("root")].map((element) => pick(element, null, ["width", "height", "margin"])),
        body: pick(document.body, null, ["overflow", "box-sizing"]),
        selection: pick(document.body, "::selection", ["background-color"]),
        desktop: pick(document.querySelector("main"), null, ["position", "inset", "overflow", "background-color", "color"]),
        wallpaper: pick(document.querySelector("main").firstElementChild, null, ["background-size", "background-position"]),
      };
    });
    assert.deepEqual(globals.root, [
      "rgb(229, 231, 235)",
      "dark",
      '"SF Pro Text", "SF Pro Display", -apple-system, BlinkMacSystemFont, "Segoe UI", sans-serif',
      "rgb(7, 9, 13)",
      "radial-gradient(circle at 0px 0px, rgba(92, 105, 128, 0.18), rgba(0, 0, 0, 0) 34%), radial-gradient(circle at 100% 100%, rgba(239, 68, 68, 0.08), rgba(0, 0, 0, 0) 24%), none",
    ]);
    assert.deepEqual(globals.boxes, Array(3).fill(["1600px", "980px", "0px"]));
    assert.deepEqual(globals.body, ["hidden", "border-box"]);
    assert.deepEqual(globals.selection, ["rgba(248, 113, 113, 0.24)"]);
    // Clipped, not merely hidden: a focused control off screen must not scroll it either.
    assert.deepEqual(globals.desktop, ["fixed", "0px", "clip", "rgb(0, 0, 0)", "rgb(245, 245, 244)"]);
    assert.deepEqual(globals.wallpaper, ["cover", "50% 50%"]);
  });
});

test("a macOS-look header drags its window and raises it; a traffic light does not", async () => {
  await withDesktop({ config: developer }, async (page) => {
    // The terminal's header shows left of the editor, which lies over the rest of it.
    await dragBy(page, 115, 140, 200, 100);
    assert.deepEqual(await frameOf(page, "terminal"), { x: 218, y: 220, width: 550, height: 353 });
    assert.equal(await zIndexOf(page, "terminal"), 14);

    // Dragging far up stops the top edge at 56.
    await dragBy(page, 400, 240, 0, -400);
    assert.equal((await frameOf(page, "terminal")).y, 56);

    const before = await frameOf(page, "ide");
    const closeButton = page.getByRole("button", { name: "Close VS Code" });
    const box = await closeButton.boundingBox();
    await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
    await page.mouse.down();
    await page.mouse.move(box.x + 200, box.y + 200);
    await page.mouse.up();
    assert.deepEqual(await frameOf(page, "ide"), before);
  });
});

test("a Windows-look title strip drags its window; its edge band resizes instead", async () => {
  await withDesktop({ config: { ...developer, operatingSystem: "windows" } }, async (page) => {
    await dragBy(page, 600, 150, 100, 50);
    assert.deepEqual(await frameOf(page, "ide"), { x: 244, y: 184, width: 1180, height: 790 });

    // 3 px below the strip's top edge is inside the frame's 6 px band: a north resize. The
    // bottom edge, dragged below the viewport, is pulled back to 16 px above its foot.
    await dragBy(page, 700, 187, 0, 30);
    assert.deepEqual(await frameOf(page, "ide"), { x: 244, y: 214, width: 1180, height: 980 - 16 - 214 });
  });
});

test("an edge handle and a corner handle resize with the pointer, down to the minimum size", async () => {
  await withDesktop({ config: developer }, async (page) => {
    // East edge of the editor, at mid-height.
    await dragBy(page, 1321, 530, -100, 0);
    assert.deepEqual(await frameOf(page, "ide"), { x: 144, y: 134, width: 1080, height: 790 });

    // North-west corner: the bottom-right corner stays put.
    await dragBy(page, 150, 140, 50, 40);
    assert.deepEqual(await frameOf(page, "ide"), { x: 194, y: 174, width: 1030, height: 750 });

    // Far past the minimum: 700 × 520, still anchored at the bottom right.
    await dragBy(page, 200, 180, 700, 700);
    assert.deepEqual(await frameOf(page, "ide"), { x: 524, y: 404, width: 700, height: 520 });

    const cursorWhileResizing = await (async () => {
      await page.mouse.move(1221, 600);
      await page.mouse.down();
      await page.mouse.move(1180, 600);
      // The move shows a pointer hidden by a slow step before it a render later: wait for that.
      const shown = await page.waitForFunction(
        () => {
          const cursor = getComputedStyle(document.querySelector("#tesk-window-ide")).cursor;
          return cursor !== "none" && cursor;
        },
        null,
        { timeout: 15000 },
      );
      const cursor = await shown.jsonValue();
      await page.mouse.up();
      return cursor;
    })();
    assert.equal(cursorWhileResizing, "ew-resize");
  });
});

test("a resize or a drag whose pointer runs over a framed page follows it to the release", async () => {
  // The office Browser (448, 250, 928 × 540) shows a page of another site in an inline frame;
  // each move below lands over that page before the frame has followed the pointer.
  const cases = [
    { name: "resize from the lower right corner inward", shot: "resize", slot: "dashboard", press: [1370, 784], moves: [[-30, -6], [-150, -30]], frame: { x: 448, y: 250, width: 778, height: 510 } },
    { name: "drag by the title bar in one jump down", shot: "drag", slot: "dashboard", press: [900, 268], moves: [[40, 300]], frame: { x: 488, y: 550, width: 928, height: 540 } },
  ];
  for (const { name, shot, slot, press, moves, frame } of cases) {
    await withDesktop({ config: { operatingSystem: "windows" } }, async (page, desktop) => {
      await page.locator("[data-window-launcher=dashboard]").click();
      const address = page.locator("#tesk-window-dashboard").getByLabel("Address");
      await address.fill(`http://localhost:${new URL(desktop.url).port}${blankPath}`);
      await address.press("Enter");
      await page.frameLocator("#tesk-window-dashboard iframe").locator("title").waitFor({ state: "attached" });
      await settle(page);

      await page.mouse.move(...press);
      await page.mouse.down();
      for (const [dx, dy] of moves) await page.mouse.move(press[0] + dx, press[1] + dy);
      await saveScreenshot(page, `framed-page-${shot}-held`);
      await page.mouse.up();
      assert.deepEqual(await frameOf(page, slot), frame, `${name}: the frame stalled`);
      assert.equal(await page.evaluate(() => document.body.style.userSelect), "", `${name}: text selection stays off`);
      // No button held: nothing follows the pointer any more.
      await page.mouse.move(900, 500, { steps: 4 });
      assert.deepEqual(await frameOf(page, slot), frame, `${name}: a move after the release changed the frame`);
    });
  }
});

test("a closed window waits in the tray and comes back in front, 320 px high", async () => {
  await withDesktop({ config: developer }, async (page) => {
    await page.mouse.click(1450, 600); // the visible part of the chat window raises it
    assert.equal(await zIndexOf(page, "chat"), 14);
    await page.getByRole("button", { name: "Close Slack" }).click();
    assert.equal(await page.locator("#tesk-window-chat").count(), 0);

    const tray = page.getByRole("button", { name: /reopen chat/i });
    assert.equal(await tray.innerText(), "REOPEN CHAT");

    // A pill at the bottom-right corner, 20 px up and 32 px in, its buttons 12 px apart.
    await page.mouse.click(60, 300); // raises the terminal, whose close button lies under the editor
    await page.getByRole("button", { name: "Close Terminal" }).click();
    const trayLook = await page.evaluate(() => {
      const buttons = [...document.querySelectorAll("main button")].filter((button) => /^reopen /i.test(button.textContent));
      const style = getComputedStyle(buttons[0]);
      const boxes = buttons.map((button) => button.getBoundingClientRect());
      return {
        texts: buttons.map((button) => button.textContent),
        place: [innerWidth - boxes[1].right, innerHeight - boxes[1].bottom, boxes[1].left - boxes[0].right],
        style: [style.borderTopWidth, style.borderTopColor, style.backgroundColor, style.padding, style.fontSize, style.letterSpacing, style.color, style.borderRadius, style.zIndex],
      };
    });
    assert.deepEqual(trayLook.texts, ["reopen Terminal", "reopen Chat"]);
    assert.deepEqual(trayLook.place, [32, 20, 12]);
    assert.deepEqual(trayLook.style, ["1px", "rgba(255, 255, 255, 0.1)", "rgba(0, 0, 0, 0.3)", "8px 16px", "11px", "2.42px", "rgb(168, 162, 158)", "9999px", "auto"]);
    await tray.hover();
    await page.waitForTimeout(200); // the 150 ms colour transition
    assert.deepEqual(await tray.evaluate((button) => [getComputedStyle(button).color, getComputedStyle(button).borderTopColor]), [
      "rgb(231, 229, 228)",
      "rgba(255, 255, 255, 0.2)",
    ]);
    await tray.click();
    await settle(page);
    assert.deepEqual(await frameOf(page, "chat"), { x: 766, y: 450, width: 820, height: 320 });
    assert.equal(await zIndexOf(page, "chat"), 14);
    assert.equal(await tray.count(), 0);
  });

  await withDesktop({ config: { ...developer, operatingSystem: "windows" } }, async (page) => {
    await page.getByRole("button", { name: "Close Browser" }).click();
    assert.equal(await page.locator("#tesk-window-browser").count(), 0);
    // In this look the tray stands above the 56 px taskbar, which would cover it.
    const trayBox = await page.getByRole("button", { name: /reopen browser/i }).boundingBox();
    assert.deepEqual([1600 - (trayBox.x + trayBox.width), 980 - (trayBox.y + trayBox.height)], [32, 76]);
    await page.locator('button[title="Chrome"]').click();
    await settle(page);
    assert.deepEqual(await frameOf(page, "browser"), { x: 344, y: 46, width: 1056, height: 320 });
    assert.equal(await zIndexOf(page, "browser"), 14);
  });
});

test("minimise flies into the Dock button and restore brings the same frame back", async () => {
  await withDesktop({ config: developer }, async (page) => {
    await page.getByRole("button", { name: "Minimize VS Code" }).click();
    await settle(page);
    const dockButton = page.getByRole("button", { name: "VS Code", exact: true });
    const target = await dockButton.boundingBox();
    const minimised = await frameOf(page, "ide");
    assert.ok(Math.abs(minimised.x - target.x) < 1 && Math.abs(minimised.y - target.y) < 1, JSON.stringify({ minimised, target }));
    const look = await page.$eval("#tesk-window-ide", (element) => {
      const style = getComputedStyle(element);
      return { opacity: style.opacity, pointerEvents: style.pointerEvents };
    });
    assert.deepEqual(look, { opacity: "0", pointerEvents: "none" });

    await dockButton.click();
    await settle(page);
    assert.deepEqual(await frameOf(page, "ide"), { x: 144, y: 134, width: 1180, height: 790 });
    assert.equal(await page.$eval("#tesk-window-ide", (element) => getComputedStyle(element).opacity), "1");
    assert.equal(await zIndexOf(page, "ide"), 14);
  });
});

test("maximise twice returns the frame from before", async () => {
  await withDesktop({ config: { ...developer, operatingSystem: "windows" } }, async (page) => {
    await page.getByRole("button", { name: "Maximize VS Code" }).click();
    assert.deepEqual(await frameOf(page, "ide"), { x: 0, y: 0, width: 1600, height: 924 });
    assert.equal(await page.locator("#tesk-window-ide [data-resize-edge]").count(), 0);
    await page.getByRole("button", { name: "Restore VS Code" }).click();
    assert.deepEqual(await frameOf(page, "ide"), { x: 144, y: 134, width: 1180, height: 790 });
    assert.equal(await page.locator("#tesk-window-ide [data-resize-edge]").count(), 8);
  });

  await withDesktop({ config: developer }, async (page) => {
    await page.getByRole("button", { name: "Maximize VS Code" }).click();
    assert.deepEqual(await frameOf(page, "ide"), { x: 0, y: 32, width: 1600, height: 948 });
  });
});

test("the pointer hides after 3 s without input, over the wallpaper and the windows", async () => {
  await withDesktop({ config: developer }, async (page) => {
    // The timer may run late on a loaded machine and the pointer's state follows input a
    // render later: wait for each state. Not early: the page's own clock times the hide
    // from the move (seen late it only counts longer).
    const both = (cursor) =>
      page.waitForFunction(
        (cursor) => {
          const same =
            getComputedStyle(document.querySelector("main")).cursor === cursor &&
            getComputedStyle(document.querySelector("#tesk-window-ide")).cursor === cursor;
          if (same) window.__seenAt = performance.now();
          return same;
        },
        cursor,
        { timeout: 15000 },
      );
    await page.evaluate(() =>
      window.addEventListener("mousemove", () => (window.__movedAt = performance.now()), { capture: true }),
    );
    await page.mouse.move(700, 500);
    await both("default");
    await both("none");
    const hiddenAfter = await page.evaluate(() => window.__seenAt - window.__movedAt);
    assert.ok(hiddenAfter >= 2950, `hidden ${hiddenAfter} ms after the move`);
    await page.mouse.move(720, 520);
    await both("default");
  });
});

test("the stored configuration survives a reload", async () => {
  const config = { profile: "developer", operatingSystem: "windows", colorMode: "light", language: "de" };
  await withDesktop({ config }, async (page) => {
    await page.reload();
    await page.waitForSelector("main[data-operating-system]");
    const root = await page.$eval("main", (element) => [element.dataset.operatingSystem, element.dataset.colorMode]);
    assert.deepEqual(root, ["windows", "light"]);
    const stored = JSON.parse(await page.evaluate((key) => localStorage.getItem(key), storageKey));
    assert.deepEqual(
      { profile: stored.profile, operatingSystem: stored.operatingSystem, colorMode: stored.colorMode, language: stored.language },
      config,
    );
    // The developer profile's frames, not the office ones.
    assert.deepEqual(await frameOf(page, "ide"), { x: 144, y: 134, width: 1180, height: 790 });
    await page.getByRole("button", { name: "Close Slack" }).click();
    assert.equal(await page.getByRole("button", { name: /wieder öffnen chat/i }).count(), 1);
  });
});

test("screenshots of both looks, dark and light", async () => {
  for (const operatingSystem of ["macos", "windows"]) {
    for (const colorMode of ["dark", "light"]) {
      for (const profile of ["developer", "office"]) {
        await withDesktop({ config: { profile, operatingSystem, colorMode } }, async (page) => {
          await page.waitForLoadState("networkidle");
          await page.waitForTimeout(300);
          await saveScreenshot(page, `desktop-${operatingSystem}-${colorMode}-${profile}`);
        });
      }
    }
  }
});
