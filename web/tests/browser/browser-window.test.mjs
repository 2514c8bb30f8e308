// The fake browser in real Chromium: addresses opening pages served here on loopback,
// adding and closing tabs, what the desktop learns of the selected tab, the pages'
// panic states and languages, their widths, and screenshots of every page.
import { test } from "node:test";
import assert from "node:assert/strict";
import { createServer } from "node:http";
import { frameOf, saveScreenshot, settle, withDesktop } from "./harness.mjs";

const viewport = { width: 1600, height: 980 };

/** A page of its own on another loopback port, for the address field to open. */
async function startFixture() {
  const server = createServer((request, response) => {
    const path = new URL(request.url ?? "/", "http://127.0.0.1").pathname;
    response.writeHead(200, { "content-type": "text/html; charset=utf-8" });
    response.end(`<!doctype html><title>fixture</title><h1 id="probe">served at ${path}</h1>`);
  });
  await new Promise((done) => server.listen(0, "127.0.0.1", done));
  return { host: `127.0.0.1:${server.address().port}`, close: () => new Promise((done) => server.close(() => done())) };
}

/** The browser window's slot in a profile. */
const slotOf = (profile) => (profile === "office" ? "dashboard" : "browser");

/** Raises the window through its launcher and returns a locator for its frame. */
async function raise(page, slot) {
  await page.locator(`[data-window-launcher=${slot}]`).first().click();
  await settle(page, 250);
  return page.locator(`#tesk-window-${slot}`);
}

const tabTitles = (frame) => frame.getByRole("tab").allTextContents();
const selectedTitle = (frame) => frame.locator('[role=tab][aria-selected="true"]').textContent();
const transformOf = (page, slot) => page.$eval(`#tesk-window-${slot}`, (element) => element.style.transform);

async function enterAddress(frame, text) {
  const field = frame.getByLabel("Address");
  await field.fill(text);
  await field.press("Enter");
}

test("a typed address opens a loopback page in the selected tab; + adds a tab, × closes one; the desktop follows", async () => {
  const fixture = await startFixture();
  try {
    await withDesktop({ viewport, config: { profile: "developer", operatingSystem: "windows" } }, async (page) => {
      const frame = await raise(page, "browser");
      assert.deepEqual(await tabTitles(frame), ["workspace review - Jira", "platform pull requests - GitHub", "Build pipeline - GitHub Actions"]);
      // A fake tab keeps the frame tilted.
      assert.notEqual(await transformOf(page, "browser"), "rotate(0deg)");

      await frame.getByRole("tab").nth(1).click();
      await enterAddress(frame, `  ${fixture.host}/hello  `);
      // 127.0.0.1 addresses get http://, and the tab is titled with the host name.
      await frame.getByRole("tab", { name: "127.0.0.1" }).waitFor();
      assert.equal(await frame.getByLabel("Address").inputValue(), `http://${fixture.host}/hello`);
      const inline = frame.locator("iframe");
      assert.equal(await inline.count(), 1);
      assert.equal(await inline.getAttribute("src"), `http://${fixture.host}/hello`);
      assert.equal(await frame.frameLocator("iframe").locator("#probe").textContent(), "served at /hello");
      assert.deepEqual(await tabTitles(frame), ["workspace review - Jira", "127.0.0.1", "Build pipeline - GitHub Actions"]);
      // The report upward reached the desktop: a web tab with an address untilts the frame.
      await page.waitForFunction(() => document.getElementById("tesk-window-browser").style.transform === "rotate(0deg)");

      await frame.getByRole("button", { name: "New Tab" }).click();
      assert.deepEqual(await tabTitles(frame), ["workspace review - Jira", "127.0.0.1", "Build pipeline - GitHub Actions", "New Tab"]);
      assert.equal(await selectedTitle(frame), "New Tab");
      assert.equal(await frame.getByLabel("Address").inputValue(), "");
      await frame.getByRole("heading", { name: "New Tab" }).waitFor();
      assert.equal(await frame.locator("iframe").count(), 0);
      await page.waitForFunction(() => document.getElementById("tesk-window-browser").style.transform !== "rotate(0deg)");

      // Closing the selected last tab selects the one before it.
      await frame.getByRole("button", { name: "Close New Tab" }).click();
      assert.deepEqual(await tabTitles(frame), ["workspace review - Jira", "127.0.0.1", "Build pipeline - GitHub Actions"]);
      assert.equal(await selectedTitle(frame), "Build pipeline - GitHub Actions");
      await frame.locator("[data-fake-page=ci]").waitFor();

      // Back on the web tab, its page is loaded anew and the frame untilts again.
      await frame.getByRole("tab", { name: "127.0.0.1" }).click();
      assert.equal(await frame.frameLocator("iframe").locator("#probe").textContent(), "served at /hello");
      await page.waitForFunction(() => document.getElementById("tesk-window-browser").style.transform === "rotate(0deg)");

      // Closing an unselected tab keeps the selection and what was typed.
      await frame.getByLabel("Address").fill("typed but not sent");
      await frame.getByRole("button", { name: "Close workspace review - Jira" }).click();
      assert.equal(await selectedTitle(frame), "127.0.0.1");
      assert.equal(await frame.getByLabel("Address").inputValue(), "typed but not sent");

      await frame.getByRole("tab", { name: "Build pipeline - GitHub Actions" }).click();
      await page.waitForFunction(() => document.getElementById("tesk-window-browser").style.transform !== "rotate(0deg)");
      await saveScreenshot(page, "browser-window-loopback");
    });
  } finally {
    await fixture.close();
  }
});

test("Space never types into the address field: it turns the CI run to its failing state and back", async () => {
  await withDesktop({ viewport, config: { profile: "developer", operatingSystem: "macos" } }, async (page) => {
    const frame = await raise(page, "browser");
    await frame.getByRole("tab", { name: "Build pipeline - GitHub Actions" }).click();
    const states = () => frame.locator("[data-step-state]").evaluateAll((cards) => cards.map((card) => card.dataset.stepState));
    assert.deepEqual(await states(), ["success", "success", "success", "success", "success", "queued", "queued"]);
    await frame.getByText("In progress").waitFor();

    const field = frame.getByLabel("Address");
    await field.fill("");
    await field.pressSequentially("a b");
    assert.equal(await field.inputValue(), "ab");
    await frame.locator('[data-ci-failing="true"]').waitFor();
    assert.deepEqual(await states(), ["failed", "running", "running", "queued", "queued", "blocked", "blocked"]);
    for (const text of [
      "Failing",
      "Rollback staging opened",
      "9 steps / 1 failing",
      "booting checkout-release workflow / smoke suite failed on dependency timeout",
      "finalizing artifact promotion / halted until checks recover",
      "ubuntu-latest / retrying",
    ]) {
      assert.equal(await frame.getByText(text, { exact: true }).count(), 1, text);
    }

    await field.press("Space");
    await frame.locator('[data-ci-failing="false"]').waitFor();
    assert.equal(await field.inputValue(), "ab");
  });
});

test("the drive page shows its sync note in the panic state only", async () => {
  await withDesktop({ viewport, config: { profile: "office", operatingSystem: "windows" } }, async (page) => {
    const frame = await raise(page, "dashboard");
    assert.deepEqual(await tabTitles(frame), ["Inbox - Mail", "Planning workspace - Drive", "Recent documents - Docs"]);
    await frame.getByRole("tab", { name: "Planning workspace - Drive" }).click();
    const note = frame.getByText("Syncing the latest shared workspace changes.");
    assert.equal(await note.count(), 0);
    await page.keyboard.press("Space");
    await note.waitFor();
    await page.keyboard.press("Space");
    await note.waitFor({ state: "detached" });
  });
});

test("developer rows follow the language; every other page text stays English", async () => {
  const cases = [
    ["fr", "revue workspace - Jira", "Ajuster l’espacement du panneau de réglages", "Fusionné il y a 12 min", "démarrage du workflow build-local"],
    ["de", "Workspace-Review - Jira", "Polish settings panel spacing", "Merged 12m ago", "booting local-build workflow"],
  ];
  for (const [language, jiraTitle, issue, status, step] of cases) {
    await withDesktop({ viewport, config: { profile: "developer", operatingSystem: "windows", language } }, async (page) => {
      const frame = await raise(page, "browser");
      assert.equal(await selectedTitle(frame), jiraTitle);
      await frame.getByText(issue, { exact: true }).waitFor();
      await frame.getByText("Workspace review queue", { exact: true }).waitFor();

      await frame.getByRole("tab").nth(1).click();
      const pill = frame.getByText(status, { exact: true });
      // Only English "Approved" and "Merged" read green.
      const expected = language === "fr" ? "rgb(221, 244, 255)" : "rgb(218, 251, 225)";
      assert.equal(await pill.evaluate((element) => getComputedStyle(element).backgroundColor), expected);
      await frame.getByText("Showing open pull requests waiting on review").waitFor();

      await frame.getByRole("tab").nth(2).click();
      await frame.locator("[data-step-state]").first().getByText(step, { exact: true }).waitFor();
      await frame.getByText("Step summary").waitFor();
    });
  }
});

test("a developer page stacks to one column when narrow and tightens when compact", async () => {
  await withDesktop({ viewport, config: { profile: "developer", operatingSystem: "windows" } }, async (page) => {
    const frame = await raise(page, "browser");
    const layout = () =>
      frame.locator("[data-fake-page=jira]").evaluate((root) => ({
        width: root.clientWidth,
        columns: getComputedStyle(root.querySelector(".grid")).gridTemplateColumns.split(" ").length,
        header: getComputedStyle(root.querySelector("header")).flexDirection,
      }));
    const resizeTo = async (width) => {
      const box = await frame.boundingBox();
      const y = box.y + box.height / 2;
      await page.mouse.move(box.x + box.width - 2, y);
      await page.mouse.down();
      await page.mouse.move(box.x + width - 2, y, { steps: 4 });
      await page.mouse.up();
      await settle(page, 150);
    };
    // The layout follows the measured width one render later: wait for it on a loaded machine.
    const layoutOnce = async (check) => {
      for (let tries = 0; tries < 50; tries += 1) {
        const now = await layout();
        if (check(now)) return now;
        await page.waitForTimeout(100);
      }
      return layout();
    };
    assert.deepEqual(await layout(), { width: 1054, columns: 2, header: "row" });
    await resizeTo(900);
    const narrow = await layoutOnce((now) => now.columns === 1);
    assert.ok(narrow.width < 980 && narrow.width >= 760, `narrow at ${narrow.width}`);
    assert.deepEqual([narrow.columns, narrow.header], [1, "row"]);
    await resizeTo(720);
    const compact = await layoutOnce((now) => now.header === "column");
    assert.ok(compact.width < 760, `compact at ${compact.width}`);
    assert.deepEqual([compact.columns, compact.header], [1, "column"]);
    await saveScreenshot(page, "browser-window-jira-compact");
  });
});

test("the tab strip drags the window in the macOS look only; a press on a tab still selects it", async () => {
  for (const [operatingSystem, moves] of [["macos", true], ["windows", false]]) {
    await withDesktop({ viewport, config: { profile: "developer", operatingSystem } }, async (page) => {
      const frame = await raise(page, "browser");
      const before = await frameOf(page, "browser");
      const tab = await frame.getByRole("tab").nth(1).boundingBox();
      await page.mouse.move(tab.x + 40, tab.y + 20);
      await page.mouse.down();
      await page.mouse.move(tab.x + 140, tab.y + 80, { steps: 5 });
      await page.mouse.up();
      const after = await frameOf(page, "browser");
      assert.deepEqual([after.x - before.x, after.y - before.y], moves ? [100, 60] : [0, 0], operatingSystem);
      // A press without a move is a click.
      await frame.getByRole("tab").nth(2).click();
      assert.equal(await selectedTitle(frame), "Build pipeline - GitHub Actions");
    });
  }
});

test("the selected tab is white on #2b2b2b in dark and dark on white in light, its × readable in both", async () => {
  const looks = {
    dark: { active: ["rgb(255, 255, 255)", "rgb(43, 43, 43)", "rgba(255, 255, 255, 0.55)"], inactive: ["rgba(255, 255, 255, 0.8)", "rgb(32, 33, 36)"] },
    light: { active: ["rgb(31, 41, 55)", "rgb(255, 255, 255)", "rgba(31, 41, 55, 0.6)"], inactive: ["rgba(31, 41, 55, 0.8)", "rgb(238, 241, 244)"] },
  };
  for (const [colorMode, expected] of Object.entries(looks)) {
    await withDesktop({ viewport, config: { profile: "developer", operatingSystem: "windows", colorMode } }, async (page) => {
      const frame = await raise(page, "browser");
      await page.mouse.move(8, 8);
      const colours = (tab) =>
        tab.evaluate((element) => {
          const style = getComputedStyle(element);
          return [style.color, style.backgroundColor, getComputedStyle(element.querySelector("[aria-label^=Close]")).color];
        });
      assert.deepEqual(await colours(frame.locator('[role=tab][aria-selected="true"]')), expected.active, colorMode);
      assert.deepEqual((await colours(frame.getByRole("tab").nth(1))).slice(0, 2), expected.inactive, colorMode);
    });
  }
});

test("tabs keep 178 px and the strip scrolls sideways: the selected tab and + stay in view", async () => {
  for (const [profile, operatingSystem] of [
    ["developer", "macos"],
    ["office", "windows"],
  ]) {
    await withDesktop({ viewport, config: { profile, operatingSystem } }, async (page) => {
      const frame = await raise(page, slotOf(profile));
      const strip = frame.getByRole("tablist");
      const add = frame.getByRole("button", { name: "New Tab", exact: true });
      // In view: inside the shown part of the tabs (or of the whole strip), and what the pointer finds there.
      const shown = async (what, within = strip) => {
        const [outer, box] = [await within.boundingBox(), await what.boundingBox()];
        const inside = box.x >= outer.x - 2 && box.x + box.width <= outer.x + outer.width + 2;
        const onTop = await what.evaluate((element) => {
          const rect = element.getBoundingClientRect();
          return element.contains(document.elementFromPoint(rect.x + rect.width / 2, rect.y + rect.height / 2));
        });
        return inside && onTop;
      };
      for (let added = 1; added <= 4; added += 1) {
        await add.click();
        const selected = frame.locator('[role=tab][aria-selected="true"]');
        assert.equal(await selected.getAttribute("data-tab-id"), `web-${added}`);
        assert.ok(await shown(selected), `${profile}: tab web-${added} in view`);
        assert.ok(await shown(add, strip.locator("..")), `${profile}: + in reach after ${added} added`);
      }
      const widths = await frame.getByRole("tab").evaluateAll((tabs) => tabs.map((tab) => tab.offsetWidth));
      assert.ok(widths.every((width) => width >= 178), `${profile}: widths ${widths}`);
      const first = frame.getByRole("tab").first();
      assert.equal(await shown(first), false, `${profile}: the first tab is scrolled away`);

      // The wheel scrolls the strip back; the first tab is then there to be picked.
      const box = await strip.boundingBox();
      await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
      await page.mouse.wheel(0, -2000);
      await page.waitForFunction((slot) => document.querySelector(`#tesk-window-${slot} [role=tablist]`).scrollLeft === 0, slotOf(profile));
      assert.ok(await shown(first), `${profile}: the first tab after the wheel`);
      await first.click();
      assert.equal(await selectedTitle(frame), profile === "office" ? "Inbox - Mail" : "workspace review - Jira");

      // Closing the last tab selects the one before it, far off to the right: the strip follows.
      await frame.getByRole("tab").last().click();
      await frame.getByRole("button", { name: "Close New Tab" }).last().click();
      const selected = frame.locator('[role=tab][aria-selected="true"]');
      assert.equal(await selected.getAttribute("data-tab-id"), "web-3");
      assert.ok(await shown(selected), `${profile}: web-3 in view after the close`);
      await saveScreenshot(page, `browser-tab-strip-${profile}-${operatingSystem}`);
    });
  }
});

test("inside the host the developer browser leaves web tabs to the native panel; the office one keeps inline frames", async () => {
  // Stand-in for the host's bridge global: every command answers null and is recorded;
  // it never reports a child web view as created, so the panel stays at "loading".
  const bridge = () => {
    window.__hostCalls = [];
    window.__VANTORELL_IPC__ = Object.freeze({
      callbacks: {},
      send: async (text) => {
        window.__hostCalls.push(JSON.parse(text).cmd);
        return JSON.stringify({ ok: true, value: null });
      },
    });
  };
  for (const profile of ["developer", "office"]) {
    await withDesktop({ viewport, config: { profile, operatingSystem: "macos", colorMode: "light" } }, async (page, desktop) => {
      await desktop.context.addInitScript(bridge);
      await page.reload();
      await page.waitForSelector("main[data-operating-system]");
      const frame = await raise(page, slotOf(profile));
      await enterAddress(frame, "example.org");
      await frame.getByRole("tab", { name: "example.org" }).waitFor();
      if (profile === "developer") {
        const status = frame.getByRole("status");
        await status.getByText("Opening page...").waitFor();
        await status.getByText("If this is a local or internal site, enter the full URL including http:// or https://.").waitFor();
        assert.equal(await frame.locator("iframe").count(), 0);
        await saveScreenshot(page, "browser-developer-native-panel");
      } else {
        assert.equal(await frame.locator("iframe").getAttribute("src"), "https://example.org");
        assert.equal(await frame.getByRole("status").count(), 0);
      }
      // Only the developer browser asks for a child web view; the office one leaves the shell alone.
      const commands = new Set(await page.evaluate(() => window.__hostCalls));
      const shell = [...commands].filter((cmd) => cmd.startsWith("plugin:"));
      assert.deepEqual(shell, profile === "developer" ? ["plugin:event|listen", "plugin:webview|create_webview"] : []);
    });
  }
});

test("screenshots of every fake page in both looks, dark and light, calm and panic", async () => {
  await withDesktop({ viewport, config: { profile: "developer" } }, async (page) => {
    for (const operatingSystem of ["macos", "windows"]) {
      for (const colorMode of ["dark", "light"]) {
        for (const profile of ["developer", "office"]) {
          await page.evaluate((config) => {
            const stored = JSON.parse(localStorage.getItem("mirefold-config"));
            localStorage.setItem("mirefold-config", JSON.stringify({ ...stored, ...config }));
          }, { operatingSystem, profile, colorMode });
          await page.reload();
          await page.waitForSelector(`main[data-operating-system=${operatingSystem}][data-color-mode=${colorMode}]`);
          const frame = await raise(page, slotOf(profile));
          const count = await frame.getByRole("tab").count();
          for (let index = 0; index < count; index += 1) {
            const tab = frame.getByRole("tab").nth(index);
            await tab.click();
            const key = await tab.getAttribute("data-tab-id");
            await frame.locator(`[data-fake-page=${key}]`).waitFor();
            await page.mouse.move(8, 8);
            await settle(page, 150);
            await saveScreenshot(page, `browser-${profile}-${key}-${operatingSystem}-${colorMode}-calm`);
            await page.keyboard.press("Space");
            if (key === "ci") await frame.locator('[data-ci-failing="true"]').waitFor();
            if (key === "drive") await frame.getByText("Syncing the latest shared workspace changes.").scrollIntoViewIfNeeded();
            await settle(page, 150);
            await saveScreenshot(page, `browser-${profile}-${key}-${operatingSystem}-${colorMode}-panic`);
            await page.keyboard.press("Space");
          }
        }
      }
    }
  });
});
