// The office profile's calendar and task windows on the built page in Chromium: the fixed
// April 2026 month, the panic entries that Space adds, the two task looks, their headers in
// both desktop looks, the languages, and screenshots of the office desktop (web/test-results/).
// Run from web/ after `npm run build`: node --test tests/browser/office-planning.test.mjs
import { test } from "node:test";
import assert from "node:assert/strict";
import { frameOf, saveScreenshot, settle, withDesktop } from "./harness.mjs";

const calendar = "#tesk-window-browser";
const tasks = "#tesk-window-chat";
const office = (overrides) => ({ config: { profile: "office", ...overrides } });

/** Brings a window to the front through its Dock or taskbar button, then leaves that button. */
async function raise(page, slot) {
  await page.locator(`[data-window-launcher="${slot}"]`).click();
  // No focus ring on the button once Space is pressed, and no label under the pointer.
  await page.evaluate(() => document.activeElement?.blur());
  await page.mouse.move(4, 600);
  await settle(page);
}

async function togglePanic(page) {
  await page.keyboard.press("Space");
}

/** Day cells in grid order: date, label, muted colour or not, today or not, pills (title, background). */
async function monthCells(page) {
  return page.$$eval(`${calendar} [data-month-grid] > [data-date]`, (cells) =>
    cells.map((cell) => {
      // Offsets, not client boxes: the frame may stand slightly tilted.
      const box = { left: cell.offsetLeft, top: cell.offsetTop };
      return {
        date: cell.dataset.date,
        label: cell.firstElementChild.textContent,
        labelColour: getComputedStyle(cell.firstElementChild).color,
        today: cell.querySelector("[data-today]") !== null,
        todayFill: cell.querySelector("[data-today]") && getComputedStyle(cell.querySelector("[data-today]")).backgroundColor,
        pills: [...cell.querySelectorAll("li")].map((pill) => [pill.textContent, getComputedStyle(pill).backgroundColor]),
        x: Math.round(box.left),
        y: Math.round(box.top),
      };
    }),
  );
}

/** Shown task rows: title, done or not, and the line under the title. */
async function taskRows(page) {
  return page.$$eval(`${tasks} [data-task]`, (rows) =>
    rows.map((row) => [row.dataset.task, row.dataset.completed === "true", row.querySelector("[data-task-meta]").textContent]),
  );
}

for (const [operatingSystem, colorMode] of [
  ["macos", "dark"],
  ["windows", "light"],
]) {
  test(`${operatingSystem}: the calendar shows six weeks from 30 March to 10 May with the 25th as today, and Space adds 24 April's event`, async () => {
    await withDesktop(office({ operatingSystem, colorMode }), async (page) => {
      await raise(page, "browser");
      const cells = await monthCells(page);
      assert.equal(cells.length, 42);
      assert.deepEqual([cells[0].date, cells[0].label, cells[41].date, cells[41].label], ["2026-03-30", "30", "2026-05-10", "10"]);
      assert.deepEqual([cells[2].label, cells[32].label], ["1 Apr", "1 May"]);
      // Seven to a row, six rows, Monday first.
      assert.equal(new Set(cells.map((cell) => cell.x)).size, 7);
      assert.equal(new Set(cells.map((cell) => cell.y)).size, 6);
      assert.ok(cells[6].y === cells[0].y && cells[7].y > cells[0].y && cells[7].x === cells[0].x);
      assert.deepEqual(cells.filter((cell) => cell.today).map((cell) => [cell.date, cell.todayFill]), [["2026-04-25", "rgb(255, 69, 58)"]]);
      // Days outside April are drawn muted.
      assert.notEqual(cells[0].labelColour, cells[3].labelColour);
      assert.equal(cells[41].labelColour, cells[0].labelColour);

      const draftUpdateOn5th = cells.find((cell) => cell.date === "2026-04-05").pills[0];
      assert.equal(draftUpdateOn5th[0], "*Draft update");
      assert.deepEqual(cells[25].pills, []);

      await togglePanic(page);
      const blue = colorMode === "light" ? "rgb(216, 236, 255)" : "rgb(10, 92, 145)";
      await page.waitForFunction((selector) => document.querySelector(selector)?.querySelectorAll("li").length === 1, `${calendar} [data-date="2026-04-24"]`);
      const panic = await monthCells(page);
      assert.deepEqual(panic[25].pills, [["*Draft update", blue]]);
      assert.deepEqual(panic.find((cell) => cell.date === "2026-04-05").pills[0], draftUpdateOn5th);

      await togglePanic(page);
      await page.waitForFunction((selector) => document.querySelector(selector)?.querySelectorAll("li").length === 0, `${calendar} [data-date="2026-04-24"]`);
    });
  });
}

test("macos: both calendar headers and the Reminders title bar drag their windows; the traffic lights sit at the sidebar header's start", async () => {
  await withDesktop(office({ operatingSystem: "macos" }), async (page) => {
    for (const [slot, header] of [
      ["browser", `${calendar} aside [data-window-header]`],
      ["browser", `${calendar} aside + div > [data-window-header]`],
      ["chat", `${tasks} [data-window-header]`],
    ]) {
      await raise(page, slot);
      const before = await frameOf(page, slot);
      const box = await page.locator(header).boundingBox();
      // Halfway down, below the frame's resize strip, clear of the traffic lights and side glyphs.
      const x = box.x + box.width * 0.62;
      const y = box.y + box.height / 2;
      await page.mouse.move(x, y);
      await page.mouse.down();
      await page.mouse.move(x - 40, y + 30, { steps: 5 });
      await page.mouse.up();
      const after = await frameOf(page, slot);
      assert.deepEqual([after.x - before.x, after.y - before.y], [-40, 30], header);
    }
    const sidebarHeader = page.locator(`${calendar} aside [data-window-header]`);
    assert.equal(await sidebarHeader.locator(":scope > div").first().locator("[data-window-control]").count(), 3);
    assert.equal(await page.locator(`${tasks} [data-window-header] > div`).first().locator("[data-window-control]").count(), 3);
  });
});

test("windows: no traffic lights and no header handler; the sidebar glyphs stand at the header's left", async () => {
  await withDesktop(office({ operatingSystem: "windows" }), async (page) => {
    await raise(page, "browser");
    assert.equal(await page.locator(`${calendar} [data-window-control="close"]`).count(), 1, "only the desktop's title bar has controls");
    const header = page.locator(`${calendar} aside [data-window-header]`);
    const headerBox = await header.boundingBox();
    const glyphBox = await header.locator(".codicon-calendar").boundingBox();
    assert.ok(glyphBox.x - headerBox.x < 16 + 8 + 2, `calendar glyph at ${glyphBox.x - headerBox.x} px from the header's left`);
    const before = await frameOf(page, "browser");
    const main = await page.locator(`${calendar} aside + div > [data-window-header]`).boundingBox();
    await page.mouse.move(main.x + main.width * 0.62, main.y + main.height / 2);
    await page.mouse.down();
    await page.mouse.move(main.x + main.width * 0.62 - 40, main.y + main.height / 2 + 30, { steps: 5 });
    await page.mouse.up();
    assert.deepEqual(await frameOf(page, "browser"), before);
  });
});

for (const operatingSystem of ["macos", "windows"]) {
  test(`${operatingSystem}: the task list shows five tasks, two done, and Space adds two open ones at the end`, async () => {
    await withDesktop(office({ operatingSystem, colorMode: "dark" }), async (page) => {
      await raise(page, "chat");
      const calm = [
        ["Review document", true, "Work•Today"],
        ["Update tracker", true, "Documents•Today"],
        ["Prepare summary", false, "Follow-up•Today"],
        ["Send follow-up", false, "Work•This week"],
        ["Check calendar notes", false, "Documents•This week"],
      ];
      const counter =
        operatingSystem === "windows"
          ? () => page.locator(`${tasks} [data-list-row="Tasks"] > span`).last().textContent()
          : () => page.locator(`${tasks} [data-task-summary]`).textContent();
      const [calmCount, panicCount] = operatingSystem === "windows" ? ["5", "7"] : ["2 completed, 3 remaining", "2 completed, 5 remaining"];
      assert.deepEqual(await taskRows(page), calm);
      assert.equal(await counter(), calmCount);

      await togglePanic(page);
      await page.waitForFunction((selector) => document.querySelectorAll(selector).length === 7, `${tasks} [data-task]`);
      assert.deepEqual(await taskRows(page), [
        ...calm,
        ["Refresh shared folder", false, "Follow-up•This week"],
        ["Confirm review notes", false, "Work•This week"],
      ]);
      assert.equal(await counter(), panicCount);

      // The Reminders look stays light in dark mode; the To Do look turns dark but keeps its blue title.
      const look = await page.$eval(`${tasks} [data-tasks-look]`, (root) => [
        root.dataset.tasksLook,
        getComputedStyle(root).backgroundColor,
        getComputedStyle(root.querySelector("h2")).color,
      ]);
      assert.deepEqual(
        look,
        operatingSystem === "windows" ? ["todo", "rgb(32, 32, 32)", "rgb(37, 100, 207)"] : ["reminders", "rgb(245, 245, 247)", "rgb(0, 122, 255)"],
      );

      await togglePanic(page);
      await page.waitForFunction((selector) => document.querySelectorAll(selector).length === 5, `${tasks} [data-task]`);
    });
  });
}

test("the To Do look tints its sidebar rows, New list and glyph buttons under the pointer", async () => {
  await withDesktop(office({ operatingSystem: "windows", colorMode: "light" }), async (page) => {
    await raise(page, "chat");
    for (const [element, tint] of [
      [page.locator(`${tasks} [data-list-row="Important"]`), "rgb(240, 240, 240)"],
      [page.locator(`${tasks} aside span`, { hasText: "New list" }), "rgb(240, 246, 255)"],
      [page.locator(`${tasks} header .codicon-search`).locator(".."), "rgba(0, 0, 0, 0.05)"],
    ]) {
      const handle = await element.elementHandle();
      assert.equal(await handle.evaluate((el) => getComputedStyle(el).backgroundColor), "rgba(0, 0, 0, 0)");
      await element.hover();
      await page.waitForFunction(([el, colour]) => getComputedStyle(el).backgroundColor === colour, [handle, tint]);
    }
  });
});

const languages = {
  fr: {
    other: "Autre",
    reviewDates: "Dates de revue",
    title: "Avril 2026",
    small: "Avril 2026",
    views: ["Jour", "Semaine", "Mois", "Année"],
    weekdays: ["Lun", "Mar", "Mer", "Jeu", "Ven", "Sam", "Dim"],
    today: "Aujourd'hui",
    event: "*Revue planification",
    thisWeek: "Cette semaine",
  },
  es: {
    other: "Otro",
    reviewDates: "Fechas de revisión",
    title: "Abril 2026",
    small: "Abril de 2026",
    views: ["Día", "Semana", "Mes", "Año"],
    weekdays: ["Lun", "Mar", "Mié", "Jue", "Vie", "Sáb", "Dom"],
    today: "Hoy",
    event: "*Revisión de planificación",
    thisWeek: "Esta semana",
  },
  de: {
    other: "Andere",
    reviewDates: "Prüfungstermine",
    title: "April 2026",
    small: "April 2026",
    views: ["Tag", "Woche", "Monat", "Jahr"],
    weekdays: ["Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"],
    today: "Heute",
    event: "*Planungsreview",
    thisWeek: "Diese Woche",
  },
};

for (const [language, expected] of Object.entries(languages)) {
  test(`${language}: the calendar and the task lists relabel what is translated and keep the rest English`, async () => {
    await withDesktop(office({ operatingSystem: "macos", language }), async (page) => {
      const texts = await page.$eval(calendar, (root) => {
        const all = (selector) => [...root.querySelectorAll(selector)].map((element) => element.textContent);
        const smallMonth = root.querySelector("[data-small-month]");
        return {
          groups: all("aside h3"),
          reviewDates: root.querySelector('[data-calendar="Review dates"]').textContent,
          title: root.querySelector("[data-month-title]").textContent,
          titleWord: root.querySelector("[data-month-title] strong").textContent,
          small: smallMonth.firstElementChild.textContent,
          letters: [...smallMonth.children[1].children].slice(0, 7).map((cell) => cell.textContent),
          views: all("[data-view-switch] > span"),
          weekdays: all("[data-weekdays] > span"),
          today: root.querySelector("[data-month-title]").nextElementSibling.textContent,
          event: root.querySelector('[data-date="2026-04-03"] li').textContent,
          firsts: [root.querySelector('[data-date="2026-04-01"]').firstElementChild.textContent, root.querySelector('[data-date="2026-05-01"]').firstElementChild.textContent],
        };
      });
      assert.deepEqual(texts, {
        groups: ["iCloud", "Google", expected.other],
        reviewDates: expected.reviewDates,
        title: expected.title,
        titleWord: expected.title.split(" ")[0],
        small: expected.small,
        letters: ["M", "T", "W", "T", "F", "S", "S"],
        views: expected.views,
        weekdays: expected.weekdays,
        today: expected.today,
        event: expected.event,
        firsts: ["1 Apr", "1 May"],
      });

      // Reminders: the title, the first smart list and the due labels follow the language.
      const reminders = await page.$eval(tasks, (root) => ({
        title: root.querySelector("h2").textContent,
        lists: [...root.querySelectorAll("aside [data-list-row]")].map((row) => row.dataset.listRow),
        app: root.querySelector("[data-window-header]").textContent,
      }));
      assert.deepEqual(reminders, {
        title: expected.today,
        lists: [expected.today, "Scheduled", "All", "Flagged", "Work", "Follow-up", "Documents"],
        app: "Reminders",
      });
      assert.deepEqual((await taskRows(page)).map((row) => row[2]), [
        `Work•${expected.today}`,
        `Documents•${expected.today}`,
        `Follow-up•${expected.today}`,
        `Work•${expected.thisWeek}`,
        `Documents•${expected.thisWeek}`,
      ]);
    });

    await withDesktop(office({ operatingSystem: "windows", language }), async (page) => {
      const todo = await page.$eval(tasks, (root) => ({
        heading: root.querySelector("h2").textContent,
        date: root.querySelector("h2").nextElementSibling.textContent,
        completed: root.querySelector("section h3").textContent,
        titles: [...root.querySelectorAll("[data-task]")].map((row) => row.dataset.task),
      }));
      assert.deepEqual(todo, {
        heading: "My Day",
        date: "Saturday, April 25",
        completed: "Completed2",
        titles: ["Review document", "Update tracker", "Prepare summary", "Send follow-up", "Check calendar notes"],
      });
      assert.equal((await taskRows(page))[4][2], `Documents•${expected.thisWeek}`);
    });
  });
}

test("the view switch stays centred while there is room and clears its neighbours at the least width, in every language", async () => {
  await withDesktop(office({ operatingSystem: "windows" }), async (page) => {
    for (const language of ["en", "fr", "es", "de"]) {
      await page.evaluate((language) => {
        const stored = JSON.parse(localStorage.getItem("mirefold-config"));
        localStorage.setItem("mirefold-config", JSON.stringify({ ...stored, language }));
      }, language);
      await page.reload();
      await page.waitForSelector(`${calendar} [data-view-switch]`);
      await raise(page, "browser");
      // Spans along the header; the frame's slight tilt moves them by less than 0.2 px.
      const header = () =>
        page.$eval(`${calendar} [data-view-switch]`, (viewSwitch) => {
          const row = viewSwitch.parentElement;
          const origin = row.getBoundingClientRect().left;
          const [left, middle, right] = [...row.children].map((element) => {
            const box = element.getBoundingClientRect();
            return [box.left - origin, box.right - origin];
          });
          return { width: row.getBoundingClientRect().width, left, middle, right };
        });
      const roomy = await header();
      assert.ok(Math.abs((roomy.middle[0] + roomy.middle[1]) / 2 - roomy.width / 2) <= 0.5, `${language}: centred in ${JSON.stringify(roomy)}`);

      // Narrowed with the pointer to the window's least width.
      const box = await page.locator(calendar).boundingBox();
      const y = box.y + box.height / 2;
      await page.mouse.move(box.x + box.width - 2, y);
      await page.mouse.down();
      await page.mouse.move(box.x + 200, y, { steps: 4 });
      await page.mouse.up();
      assert.equal((await frameOf(page, "browser")).width, 820);
      const narrow = await header();
      assert.ok(narrow.left[1] < narrow.middle[0] && narrow.middle[1] < narrow.right[0], `${language}: overlap in ${JSON.stringify(narrow)}`);
      assert.ok(narrow.right[1] <= narrow.width - 20, `${language}: the search button left the header's padding`);
    }
  });
});

test("screenshots of the office desktop with the calendar and the task list in front", async () => {
  for (const operatingSystem of ["macos", "windows"]) {
    for (const colorMode of ["dark", "light"]) {
      for (const language of ["en", "fr"]) {
        await withDesktop(office({ operatingSystem, colorMode, language }), async (page) => {
          await raise(page, "browser");
          await raise(page, "chat");
          const name = `office-planning-${operatingSystem}-${colorMode}-${language}`;
          await saveScreenshot(page, `${name}-calm`);
          await togglePanic(page);
          await page.waitForFunction((selector) => document.querySelectorAll(selector).length === 7, `${tasks} [data-task]`);
          await saveScreenshot(page, `${name}-panic`);
        });
      }
    }
  }
});
