// The chat window in real Chromium: messages arriving over time with the list kept at
// its end, both chat looks in both desktop looks, the configured channel, panic
// messages with their emphasis, and screenshots of every look.
import { test } from "node:test";
import assert from "node:assert/strict";
import { join } from "node:path";
import { setTimeout as delay } from "node:timers/promises";
import { frameOf, resultsDir, saveScreenshot, seedRandom, settle, storageKey, defaultConfig, withDesktop } from "./harness.mjs";

const chat = "#tesk-window-chat";

/**
 * Opens the developer desktop with `config`, puts the page on Playwright's paused clock and
 * a seeded random source (so the ticks and the messages they bring are reproducible),
 * brings the chat window to the front and runs body(page, reopen); reopen(config) stores
 * another configuration and reloads the page, which keeps the clock and the source.
 */
async function withChat(config, body) {
  await withDesktop({ config: { profile: "developer" } }, async (page) => {
    await seedRandom(page, 20260409);
    // Time stands still but for runFor, however slowly a busy machine loads the page.
    await page.clock.install({ time: new Date("2026-04-09T14:59:00") });
    await page.clock.pauseAt(new Date("2026-04-09T15:00:00"));
    const reopen = async (next) => {
      const stored = JSON.stringify({ ...defaultConfig, profile: "developer", ...next });
      await page.evaluate(([key, value]) => localStorage.setItem(key, value), [storageKey, stored]);
      await page.reload();
      await page.waitForSelector(`${chat} [data-message-list]`);
      // Raising the window moves its frame to the end of the page, which loses the list's
      // scroll position until the next render: a terminal tick, at most 800 ms later.
      await raiseChat(page);
      await page.clock.runFor(800);
      await waitAtEnd(page);
    };
    await reopen(config);
    await body(page, reopen);
  });
}

/** A press near the chat frame's bottom-right corner (on the composer, clear of the resize handles) raises it above the editor. */
async function raiseChat(page) {
  const box = await page.locator(chat).boundingBox();
  await page.mouse.click(box.x + box.width - 40, box.y + box.height - 40);
}

/** What the chat window shows, read from the page. */
function readChat(page) {
  return page.$eval(chat, (frame) => {
    const list = frame.querySelector("[data-message-list]");
    const messages = [...frame.querySelectorAll("[data-chat-message]")];
    return {
      look: frame.querySelector("[data-chat-look]").dataset.chatLook,
      count: messages.length,
      times: messages.map((message) => message.querySelector("[data-message-time]").textContent),
      texts: messages.map((message) => message.querySelector("[data-message-text]").firstChild.textContent),
      emphases: messages.map((message) => message.dataset.emphasis),
      dividerBefore: messages.findIndex((message) => message.querySelector("[data-new-divider]")),
      atEnd: Math.abs(list.scrollHeight - list.clientHeight - list.scrollTop) <= 1,
      scroll: [list.scrollTop, list.scrollHeight, list.clientHeight],
      overflows: list.scrollHeight > list.clientHeight,
    };
  });
}

/**
 * Waits until the message list has glided to its end. Polled from here: the page's own
 * timers stand still on the paused clock.
 */
async function waitAtEnd(page) {
  for (let attempt = 0; attempt < 200; attempt += 1) {
    if ((await readChat(page)).atEnd) return;
    await delay(50);
  }
  assert.fail(`the message list did not come to its end: ${JSON.stringify((await readChat(page)).scroll)}`);
}

async function shoot(page, name) {
  await saveScreenshot(page, name);
  await page.locator(chat).screenshot({ path: join(resultsDir, `${name}-window.png`) });
}

const slackTimes = ["3:06 PM", "3:09 PM", "3:12 PM", "3:15 PM", "3:18 PM", "3:21 PM", "3:24 PM", "3:27 PM", "3:30 PM", "3:33 PM"];
const teamsTimes = ["10:12", "10:16", "10:20", "10:24", "10:28", "10:32", "10:36", "10:40", "10:44", "10:48"];

for (const [messagingClient, operatingSystem, times] of [
  ["slack", "macos", slackTimes],
  ["teams", "windows", teamsTimes],
]) {
  test(`${messagingClient} in ${operatingSystem}: new messages arrive, the last ten stay and the list keeps to its end`, async () => {
    await withChat({ messagingClient, operatingSystem }, async (page) => {
      const start = await readChat(page);
      assert.equal(start.look, messagingClient);
      assert.deepEqual(start.times, times.slice(0, 6));
      assert.deepEqual(start.emphases, Array(6).fill("normal"));
      assert.equal(start.dividerBefore, messagingClient === "slack" ? 2 : -1);
      assert.ok(start.overflows, "six messages overflow the list at the default size");
      await waitAtEnd(page);

      // A calm chat tick comes every 4.8 to 9.2 s.
      await page.clock.runFor(9_300);
      const later = await readChat(page);
      assert.ok(later.count > 6, `a message arrived (${later.count})`);
      assert.deepEqual(later.texts.slice(0, 6), start.texts);
      await waitAtEnd(page);

      await page.clock.runFor(90_000);
      const full = await readChat(page);
      assert.deepEqual(full.times, times);
      await waitAtEnd(page);

      // The labels belong to the places: each message moves up one place per newcomer.
      await page.clock.runFor(9_300);
      const shifted = await readChat(page);
      const moved = [1, 2].find((step) => JSON.stringify(shifted.texts.slice(0, 10 - step)) === JSON.stringify(full.texts.slice(step)));
      assert.ok(moved, `the oldest shown message dropped out: ${JSON.stringify({ before: full.texts, after: shifted.texts })}`);
      assert.deepEqual(shifted.times, times);
      await waitAtEnd(page);

      // Scrolled up by hand, the list glides back with the next render (a terminal tick at the latest).
      await page.locator(`${chat} [data-message-list]`).evaluate((list) => list.scrollTo({ top: 0 }));
      assert.equal((await readChat(page)).atEnd, false);
      await page.clock.runFor(800);
      await waitAtEnd(page);
    });
  });
}

test("both chat looks in both desktop looks: header controls and drag, always dark, Teams narrow mode", async () => {
  await withChat({}, async (page, reopen) => {
    for (const messagingClient of ["slack", "teams", "other"]) {
      for (const operatingSystem of ["macos", "windows"]) {
        const label = `${messagingClient} ${operatingSystem}`;
        await reopen({ messagingClient, operatingSystem, colorMode: "light" });
        const look = await page.$eval(chat, (frame) => {
          const root = frame.querySelector("[data-chat-look]");
          const header = root.querySelector("[data-window-header]");
          return {
            look: root.dataset.chatLook,
            background: getComputedStyle(root).backgroundColor,
            header: [getComputedStyle(header).height, getComputedStyle(header).backgroundColor],
            controls: [...header.querySelectorAll("[data-window-control]")].map((control) => control.dataset.windowControl),
            controlsFirst: header.querySelector("[data-window-control]")?.closest("header > div") === header.firstElementChild,
          };
        });
        const slack = messagingClient === "slack";
        assert.equal(look.look, slack ? "slack" : "teams", label);
        assert.equal(look.background, slack ? "rgb(25, 23, 29)" : "rgb(31, 31, 32)", `${label} stays dark in light mode`);
        assert.deepEqual(look.header, ["44px", slack ? "rgb(15, 77, 87)" : "rgb(38, 38, 38)"], label);
        const mac = operatingSystem === "macos";
        assert.deepEqual(look.controls, mac ? ["close", "minimize", "maximize"] : [], label);
        if (mac) assert.ok(look.controlsFirst, `${label}: the lights open the header`);

        // A drag on the header moves the window in the macOS look only.
        const before = await frameOf(page, "chat");
        const header = await page.locator(`${chat} [data-window-header]`).boundingBox();
        const search = await page.locator(`${chat} [data-window-header] .codicon-search`).boundingBox();
        const x = search.x - 30;
        const y = header.y + header.height / 2;
        await page.mouse.move(x, y);
        await page.mouse.down();
        await page.mouse.move(x - 40, y - 30, { steps: 4 });
        await page.mouse.up();
        const after = await frameOf(page, "chat");
        assert.deepEqual([after.x - before.x, after.y - before.y], mac ? [-40, -30] : [0, 0], `${label} header drag`);
        if (messagingClient === "other") continue;
        await shoot(page, `chat-${messagingClient}-${operatingSystem}-light-mode`);

        if (!slack) {
          // At the default size the list is narrower than 760 px: texts take its full width.
          const widths = () =>
            page.$eval(`${chat} [data-message-text]`, (text) => [getComputedStyle(text).maxWidth, text.closest("[data-message-list]").dataset.narrow]);
          assert.deepEqual(await widths(), ["100%", "true"], label);
          await page.locator(`${chat} [data-window-control="maximize"], ${chat} button[aria-label="Maximize Teams"]`).first().click();
          await settle(page);
          assert.deepEqual(await widths(), ["92%", "false"], `${label} maximised`);
        }
      }
    }
  });
});

test("the Slack look shows the configured channel, with one leading # dropped", async () => {
  await withChat({ messagingClient: "slack" }, async (page, reopen) => {
    for (const [configured, shown] of [
      ["#ops-war-room", "ops-war-room"],
      // The stored configuration already drops one "#", and the chat drops one more.
      ["##double", "double"],
      ["#", "workspace-updates"],
      ["", "workspace-updates"],
      ["ui-review", "ui-review"],
    ]) {
      await reopen({ messagingClient: "slack", slackChannelName: configured });
      const seen = await page.$eval(chat, (frame) => ({
        title: frame.querySelector("[data-channel-title]").textContent,
        rows: [...frame.querySelectorAll("[data-channel-row]")].map((row) => row.textContent.replace(/\d+$/, "")),
        selected: getComputedStyle(frame.querySelector("[data-channel-row]")).backgroundColor,
        placeholder: frame.querySelector("[data-composer-placeholder]").textContent,
      }));
      assert.deepEqual(
        seen,
        {
          title: shown,
          rows: [shown, "ui-review", "development", "qa-notes", "release-notes", "project-updates"].map((name) => `#${name}`),
          selected: "rgb(108, 48, 118)",
          placeholder: `Message #${shown}`,
        },
        JSON.stringify(configured),
      );
    }
  });
});

/** Runs the clock, panic on, until the shown messages hold an urgent and a critical one. */
async function runUntilAlarming(page) {
  for (let step = 0; step < 60; step += 1) {
    await page.clock.runFor(5_000);
    const { emphases } = await readChat(page);
    if (emphases.includes("urgent") && emphases.includes("critical")) return;
  }
  assert.fail("no urgent and critical messages after five minutes of panic");
}

test("panic messages show their emphasis: colours, Slack alert notes and the composer's question", async () => {
  const looks = {
    slack: { urgent: "rgb(255, 212, 205)", critical: "rgb(255, 230, 225)", normal: "rgb(209, 210, 211)" },
    teams: { urgent: "rgb(235, 233, 255)", critical: "rgb(255, 241, 240)", normal: "rgba(255, 255, 255, 0.72)" },
  };
  const notes = {
    urgent: "Alert acknowledged. Rollback guardrail is primed if error rate keeps rising.",
    critical: "SEV-1 broadcasted. Customer impact is active and rollback guardrail is armed.",
  };
  await withChat({}, async (page, reopen) => {
    for (const [messagingClient, colours] of Object.entries(looks)) {
      await reopen({ messagingClient });
      const slack = messagingClient === "slack";
      const placeholder = () => page.locator(`${chat} [data-composer-placeholder]`).textContent();
      if (slack) assert.equal(await placeholder(), "Message #workspace-updates");
      await page.keyboard.press("Space");
      if (slack) assert.equal(await placeholder(), "Message #workspace-updates | rollback status?", "in the same render");
      await runUntilAlarming(page);
      const shown = await page.$$eval(`${chat} [data-chat-message]`, (messages) =>
        messages.map((message) => ({
          emphasis: message.dataset.emphasis,
          colour: getComputedStyle(message.querySelector("[data-message-text]")).color,
          note: message.querySelector("[data-alert-note]")?.textContent ?? null,
        })),
      );
      for (const message of shown) {
        assert.equal(message.colour, colours[message.emphasis], `${messagingClient} ${message.emphasis}`);
        assert.equal(message.note, slack ? (notes[message.emphasis] ?? null) : null, `${messagingClient} ${message.emphasis} note`);
      }
      await waitAtEnd(page);
      if (slack) {
        await page.keyboard.press("Space");
        assert.equal(await placeholder(), "Message #workspace-updates");
      }
    }
  });
});

test("screenshots: both chat looks in both desktop looks, calm and at full panic, in English and French", async () => {
  await withChat({}, async (page, reopen) => {
    for (const messagingClient of ["slack", "teams"]) {
      for (const operatingSystem of ["macos", "windows"]) {
        for (const language of ["en", "fr"]) {
          await reopen({ messagingClient, operatingSystem, language });
          const name = `chat-${messagingClient}-${operatingSystem}-${language}`;
          const divider = await page.$eval(`${chat} [data-message-list] > :first-child`, (element) => element.textContent);
          const expected = { slack: { en: "Thursday, April 9th", fr: "Jeudi 9 avril" }, teams: { en: "Thursday, April 9", fr: "Thursday, April 9" } };
          assert.equal(divider, expected[messagingClient][language], name);
          await waitAtEnd(page);
          await shoot(page, `${name}-calm`);
          // Full intensity comes within about half a minute of panic.
          await page.keyboard.press("Space");
          await runUntilAlarming(page);
          await page.clock.runFor(30_000);
          await waitAtEnd(page);
          await shoot(page, `${name}-panic`);
        }
      }
    }
  });
});
