// The spreadsheet and document windows of the office profile in real Chromium: ribbons
// that drop their groups as the window is narrowed with the pointer, the four languages,
// the colour modes, the headers of both looks, and screenshots.
import { test } from "node:test";
import assert from "node:assert/strict";
import { dragBy, frameOf, saveScreenshot, settle, withDesktop } from "./harness.mjs";

const wide = { width: 1920, height: 1080 };
const windowRoot = (slot) => `#tesk-window-${slot} [data-office-window]`;

/** Clicks a point of the window that no other window covers, which raises it. */
async function raise(page, slot) {
  const point = await page.evaluate((id) => {
    const frame = document.getElementById(id);
    const box = frame.getBoundingClientRect();
    for (let y = box.bottom - 60; y > box.top + 60; y -= 40) {
      for (let x = box.left + 40; x < box.right - 40; x += 40) {
        const hit = document.elementFromPoint(x, y);
        if (hit?.closest("section") === frame && !hit.closest("[data-resize-edge]")) return { x, y };
      }
    }
    return null;
  }, `tesk-window-${slot}`);
  assert.ok(point, `a visible point of ${slot}`);
  await page.mouse.click(point.x, point.y);
  await settle(page);
}

/** What the ribbon and title bar show, and the width the window measured. */
function ribbonOf(page, slot) {
  return page.$eval(windowRoot(slot), (root) => {
    const groups = [...root.querySelectorAll("[data-ribbon-group]")];
    return {
      measured: Number(root.dataset.contentWidth),
      clientWidth: root.clientWidth,
      groups: groups.map((group) => group.dataset.ribbonGroup),
      dividers: groups.map((group) => getComputedStyle(group).borderRightWidth),
      tabs: [...root.querySelectorAll("[data-ribbon-tab]")].map((tab) => tab.dataset.ribbonTab),
      largeButtons: [...root.querySelectorAll("[data-large-button]")].map((button) => button.dataset.largeButton),
      search: root.querySelector("[data-title-search]") !== null,
      buttons: [...root.querySelectorAll("[data-title-button]")].map((button) => button.dataset.titleButton),
    };
  });
}

/** Drags the window's east handle until its content is `width` wide, and waits for the new measurement. */
async function resizeContentTo(page, slot, width) {
  const { measured } = await ribbonOf(page, slot);
  const frame = await frameOf(page, slot);
  await dragBy(page, frame.x + frame.width - 4, frame.y + frame.height / 2, width - measured, 0);
  await page.waitForFunction(([selector, expected]) => document.querySelector(selector)?.dataset.contentWidth === String(expected), [
    windowRoot(slot),
    width,
  ]);
}

const allTabs = {
  terminal: ["Home", "Insert", "Draw", "Page Layout", "Formulas", "Data", "Review", "View", "Automate"],
  ide: ["Home", "Insert", "Draw", "Design", "Layout", "References", "Mailings", "Review", "View"],
};
const firstFive = ["Conditional Formatting", "Format as Table", "Cell Styles", "Insert", "Delete"];
const allLarge = [...firstFive, "Format", "Sort & Filter", "Find & Select", "Add-ins"];
const wordLarge = ["Styles Pane", "Dictate", "Add-ins", "Editor"];

// Content width, then what the ribbon and title bar hold there. Each window starts wide,
// narrows across every step and widens again.
const narrowing = {
  terminal: [
    [1300, ["clipboard", "font", "alignment", "wrap-and-merge", "number-format", "large-buttons"], 9, allLarge, true, ["Comments", "Share"]],
    [1200, ["clipboard", "font", "alignment", "wrap-and-merge", "large-buttons"], 9, firstFive, true, ["Comments", "Share"]],
    [1000, ["clipboard", "font", "alignment"], 9, [], false, ["Comments", "Share"]],
    [900, ["clipboard", "alignment"], 6, [], false, ["Share"]],
    [1300, ["clipboard", "font", "alignment", "wrap-and-merge", "number-format", "large-buttons"], 9, allLarge, true, ["Comments", "Share"]],
  ],
  ide: [
    [1300, ["clipboard", "font", "paragraph", "alignment", "styles", "large-buttons"], 9, wordLarge, true, ["Comments", "Editing", "Share"]],
    [1200, ["clipboard", "font", "paragraph", "alignment", "large-buttons"], 9, wordLarge, true, ["Comments", "Share"]],
    [1000, ["clipboard", "font", "paragraph"], 9, [], false, ["Comments", "Share"]],
    [880, ["clipboard", "paragraph"], 6, [], false, ["Share"]],
    [1300, ["clipboard", "font", "paragraph", "alignment", "styles", "large-buttons"], 9, wordLarge, true, ["Comments", "Editing", "Share"]],
  ],
};

for (const slot of ["terminal", "ide"]) {
  test(`${slot === "terminal" ? "spreadsheet" : "document"}: dragging the window's edge drops and brings back ribbon groups at each width step`, async () => {
    await withDesktop({ viewport: wide, config: { operatingSystem: "windows" } }, async (page) => {
      await raise(page, slot);
      const first = await ribbonOf(page, slot);
      // Measured right after mounting, before any resize.
      assert.equal(first.measured, first.clientWidth);
      for (const [width, groups, tabCount, largeButtons, search, buttons] of narrowing[slot]) {
        await resizeContentTo(page, slot, width);
        const ribbon = await ribbonOf(page, slot);
        assert.deepEqual(
          { ...ribbon, measured: undefined },
          {
            measured: undefined,
            clientWidth: width,
            groups,
            dividers: groups.map((_, index) => (index < groups.length - 1 ? "1px" : "0px")),
            tabs: allTabs[slot].slice(0, tabCount),
            largeButtons,
            search,
            buttons,
          },
          `${slot} at ${width} px`,
        );
      }
    });
  });
}

// Per language: the ribbon tabs of both windows, then cells, page texts and status texts.
const languages = {
  en: {
    sheetTabs: allTabs.terminal,
    docTabs: allTabs.ide,
    cells: { A1: "Item", B1: "Owner", C1: "Status", D1: "Due date", E1: "Priority", F1: "Notes", A2: "Monthly report", B2: "Planning", C2: "In review", C4: "Updated", B8: "Team", H1: "Summary", H2: "Open items", H3: "Ready", H4: "This week", H6: "Updated", I6: "Today 9:42" },
    sheetStatus: "Ready",
    page: ["Weekly Planning Overview", "Objectives for the Week", "Document Organization", "Key Action Items"],
    docStatus: ["Page 1 of 1", "English (Netherlands)"],
  },
  fr: {
    sheetTabs: ["Accueil", "Insertion", "Dessin", "Mise en page", "Formules", "Données", "Révision", "Affichage", "Automatiser"],
    docTabs: ["Accueil", "Insertion", "Dessin", "Conception", "Mise en page", "Références", "Publipostage", "Révision", "Affichage"],
    cells: { A1: "Élément", B1: "Responsable", C1: "Statut", D1: "Échéance", E1: "Priorité", F1: "Notes", A2: "Rapport mensuel", B2: "Planification", C2: "En revue", C4: "Mis à jour", B8: "Équipe", H1: "Résumé", H2: "Éléments ouverts", H3: "Prêt", H4: "Cette semaine", H6: "Mis à jour", I6: "Aujourd'hui 9:42" },
    sheetStatus: "Prêt",
    page: ["Aperçu de la planification hebdomadaire", "Objectifs de la semaine", "Organisation du document", "Actions prioritaires"],
    docStatus: ["Page 1 sur 1", "Français (France)"],
  },
  es: {
    sheetTabs: ["Inicio", "Insertar", "Dibujar", "Diseño de página", "Fórmulas", "Datos", "Revisar", "Ver", "Automatizar"],
    docTabs: ["Inicio", "Insertar", "Dibujar", "Diseño", "Diseño", "Referencias", "Correspondencia", "Revisar", "Ver"],
    cells: { A1: "Elemento", B1: "Responsable", C1: "Estado", D1: "Fecha límite", E1: "Prioridad", F1: "Notas", A2: "Informe mensual", B2: "Planificación", C2: "En revisión", C4: "Actualizado", B8: "Equipo", H1: "Resumen", H2: "Elementos abiertos", H3: "Listo", H4: "Esta semana", H6: "Actualizado", I6: "Hoy 9:42" },
    sheetStatus: "Listo",
    page: ["Resumen de planificación semanal", "Objetivos de la semana", "Organización del documento", "Acciones clave"],
    docStatus: ["Página 1 de 1", "Español (España)"],
  },
  de: {
    sheetTabs: ["Start", "Einfügen", "Zeichnen", "Seitenlayout", "Formeln", "Daten", "Überprüfen", "Ansicht", "Automatisieren"],
    docTabs: ["Start", "Einfügen", "Zeichnen", "Entwurf", "Layout", "Verweise", "Sendungen", "Überprüfen", "Ansicht"],
    cells: { A1: "Element", B1: "Verantwortlich", C1: "Status", D1: "Fällig am", E1: "Priorität", F1: "Notizen", A2: "Monatsbericht", B2: "Planung", C2: "In Prüfung", C4: "Aktualisiert", B8: "Team", H1: "Zusammenfassung", H2: "Offene Punkte", H3: "Bereit", H4: "Diese Woche", H6: "Aktualisiert", I6: "Heute 9:42" },
    sheetStatus: "Bereit",
    page: ["Überblick Wochenplanung", "Ziele für diese Woche", "Dokumentorganisation", "Wichtige Maßnahmen"],
    docStatus: ["Seite 1 von 1", "Deutsch (Deutschland)"],
  },
};

// Read the same in every language.
const englishCells = { A3: "Vendor update", B3: "Operations", C7: "Queued", D2: "Apr 30", E2: "Medium", E3: "Low", F2: "Draft sections aligned", I2: "5", I4: "4" };
const englishSheet = ["AutoSave", "Book1", "Comments", "Share", "Paste", "Aptos Narrow (Body)", "Wrap Text", "Merge & Center", "Conditional Formatting", "Sheet1", "Accessibility: Good to go", "100%"];
const englishDocument = [
  "AutoSave",
  "Document1",
  "Share",
  "Paste",
  "Aptos (Body)",
  "118 words",
  "Focus",
  "This week's primary objectives are to complete the review notes",
  "The document set has been organized by owner and due date.",
  "Send follow-up notes so next steps are clear.",
];

test("each language relabels the tabs, the translated cells, page headings and status texts, and nothing else", async () => {
  for (const [language, expected] of Object.entries(languages)) {
    await withDesktop({ config: { language } }, async (page) => {
      const seen = await page.evaluate(([sheet, doc, cellNames]) => {
        const sheetRoot = document.querySelector(sheet);
        const docRoot = document.querySelector(doc);
        const texts = (root, selector) => [...root.querySelectorAll(selector)].map((element) => element.textContent);
        return {
          sheetTabs: texts(sheetRoot, "[data-ribbon-tab]"),
          docTabs: texts(docRoot, "[data-ribbon-tab]"),
          cells: Object.fromEntries(cellNames.map((name) => [name, sheetRoot.querySelector(`[data-cell="${name}"]`)?.textContent])),
          sheetStatus: sheetRoot.querySelector("[data-status-word]").textContent,
          page: texts(docRoot, "[data-document-page] h1, [data-document-page] h2"),
          docStatus: [docRoot.querySelector("[data-page-count]").textContent, docRoot.querySelector("[data-proofing-language]").textContent],
          sheetText: sheetRoot.textContent,
          docText: docRoot.textContent,
        };
      }, [windowRoot("terminal"), windowRoot("ide"), [...Object.keys(expected.cells), ...Object.keys(englishCells)]]);
      const { sheetText, docText, ...translated } = seen;
      assert.deepEqual(translated, { ...expected, cells: { ...expected.cells, ...englishCells } }, language);
      for (const text of englishSheet) assert.ok(sheetText.includes(text), `${language}: spreadsheet shows "${text}"`);
      for (const text of englishDocument) assert.ok(docText.includes(text), `${language}: document shows "${text}"`);
    });
  }
});

/** Background colours of the window's parts, as computed. */
function looksOf(page) {
  return page.evaluate(([sheet, doc]) => {
    const background = (element) => getComputedStyle(element).backgroundColor;
    const sheetRoot = document.querySelector(sheet);
    const docRoot = document.querySelector(doc);
    const sheetBar = sheetRoot.querySelector("[data-office-title-bar]");
    const docBar = docRoot.querySelector("[data-office-title-bar]");
    const pageElement = docRoot.querySelector("[data-document-page]");
    return {
      sheet: {
        titleBar: background(sheetBar),
        ribbon: background(sheetBar.nextElementSibling),
        formulaBar: background(sheetBar.nextElementSibling.nextElementSibling),
        grid: background(sheetRoot.querySelector("[data-sheet-grid]")),
        columnHeading: background(sheetRoot.querySelector('[data-column-heading="A"]')),
        emptyCell: getComputedStyle(sheetRoot.querySelector('[data-cell="A1"]').parentElement.previousElementSibling.lastElementChild).backgroundColor,
        header: background(sheetRoot.querySelector('[data-cell="A1"]')),
        status: background(sheetRoot.querySelector('[data-cell="C2"]')),
        statusBar: background(sheetRoot.querySelector("[data-status-bar]")),
        sheetTab: background(sheetRoot.querySelector("[data-sheet-tab]")),
      },
      doc: {
        titleBar: background(docBar),
        ribbon: background(docBar.nextElementSibling),
        canvas: background(docRoot.querySelector("[data-document-canvas]")),
        page: background(pageElement),
        title: getComputedStyle(pageElement.querySelector("h1")).color,
        heading: getComputedStyle(pageElement.querySelector("h2")).color,
        paragraph: getComputedStyle(pageElement.querySelector("p")).color,
        statusBar: background(docRoot.querySelector("[data-status-bar]")),
      },
    };
  }, [windowRoot("terminal"), windowRoot("ide")]);
}

test("the colour mode turns the chrome and canvas; the sheet and the page stay light", async () => {
  const fixedSheet = {
    grid: "rgb(255, 255, 255)",
    columnHeading: "rgb(17, 17, 17)",
    emptyCell: "rgb(255, 255, 255)",
    header: "rgb(33, 115, 70)",
    status: "rgb(226, 240, 217)",
    sheetTab: "rgb(255, 255, 255)",
  };
  const fixedPage = { title: "rgb(17, 17, 17)", heading: "rgb(15, 77, 102)", paragraph: "rgb(17, 17, 17)" };
  const expected = {
    light: {
      sheet: { titleBar: "rgb(242, 242, 242)", ribbon: "rgb(246, 246, 246)", formulaBar: "rgb(244, 244, 244)", statusBar: "rgb(246, 246, 246)", ...fixedSheet },
      doc: { titleBar: "rgb(246, 246, 246)", ribbon: "rgb(244, 244, 244)", canvas: "rgb(233, 233, 233)", page: "rgb(255, 255, 255)", statusBar: "rgb(246, 246, 246)", ...fixedPage },
    },
    dark: {
      sheet: { titleBar: "rgb(36, 36, 36)", ribbon: "rgb(43, 43, 43)", formulaBar: "rgb(43, 43, 43)", statusBar: "rgb(38, 38, 38)", ...fixedSheet },
      doc: { titleBar: "rgb(37, 40, 45)", ribbon: "rgb(41, 45, 52)", canvas: "rgb(31, 33, 37)", page: "rgb(247, 247, 247)", statusBar: "rgb(37, 40, 45)", ...fixedPage },
    },
  };
  for (const colorMode of ["light", "dark"]) {
    await withDesktop({ config: { colorMode } }, async (page) => {
      assert.deepEqual(await looksOf(page), expected[colorMode], colorMode);
    });
  }
});

test("macOS look: the header holds the traffic lights first and drags; Windows look: neither", async () => {
  for (const operatingSystem of ["macos", "windows"]) {
    await withDesktop({ config: { operatingSystem } }, async (page) => {
      for (const slot of ["terminal", "ide"]) {
        await raise(page, slot);
        const bar = page.locator(`${windowRoot(slot)} [data-office-title-bar]`);
        const controls = await bar.locator("[data-window-control]").evaluateAll((buttons) => buttons.map((button) => button.dataset.windowControl));
        const firstItem = await bar.evaluate((element) => element.firstElementChild.querySelector("[data-window-control]") !== null);
        const before = await frameOf(page, slot);
        const autoSave = await bar.getByText("AutoSave").boundingBox();
        await dragBy(page, autoSave.x + autoSave.width / 2, autoSave.y + autoSave.height / 2, 60, 40);
        const after = await frameOf(page, slot);
        if (operatingSystem === "macos") {
          assert.deepEqual(controls, ["close", "minimize", "maximize"], slot);
          assert.ok(firstItem, `${slot}: the lights open the header`);
          assert.deepEqual(after, { ...before, x: before.x + 60, y: before.y + 40 }, `${slot} dragged`);
        } else {
          assert.deepEqual(controls, [], slot);
          assert.deepEqual(after, before, `${slot} stays`);
        }
      }
    });
  }
});

test("panic on and off leaves both windows exactly as they were", async () => {
  await withDesktop({ config: {} }, async (page) => {
    await page.evaluate((selectors) => {
      window.__officeMutations = 0;
      const observer = new MutationObserver((records) => {
        window.__officeMutations += records.length;
      });
      for (const selector of selectors) {
        observer.observe(document.querySelector(selector), { subtree: true, childList: true, attributes: true, characterData: true });
      }
    }, [windowRoot("terminal"), windowRoot("ide")]);
    await page.keyboard.press("Space");
    // Several engine ticks at rising intensity.
    await page.waitForTimeout(1500);
    await page.keyboard.press("Space");
    await page.waitForTimeout(500);
    assert.equal(await page.evaluate(() => window.__officeMutations), 0);
  });
});

test("screenshots: both looks, dark and light, calm in English and in panic in German", async () => {
  for (const operatingSystem of ["macos", "windows"]) {
    for (const colorMode of ["dark", "light"]) {
      for (const [mood, language] of [
        ["calm", "en"],
        ["panic", "de"],
      ]) {
        await withDesktop({ config: { operatingSystem, colorMode, language } }, async (page) => {
          await page.evaluate(() => Promise.all([...document.images].map((image) => image.decode().catch(() => {}))));
          if (mood === "panic") await page.keyboard.press("Space");
          await settle(page, 600);
          await saveScreenshot(page, `office-documents-${operatingSystem}-${colorMode}-${mood}-${language}-document`);
          await raise(page, "terminal");
          await saveScreenshot(page, `office-documents-${operatingSystem}-${colorMode}-${mood}-${language}-spreadsheet`);
        });
      }
    }
  }
});
