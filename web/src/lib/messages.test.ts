import { messageTables, translate } from "./messages";

describe("translate", () => {
  it.each([
    ["de", "close", "schließen"],
    ["xx", "close", "close"],
    ["", "reopen", "reopen"],
    ["fr", "This week metric", "Cette semaine"],
    ["en", "This week metric", "This week"],
    ["de", "Updated label", "Aktualisiert"],
    ["en", "Updated label", "Updated"],
    ["es", "Thursday, April 9th", "Jueves, 9 de abril"],
    ["fr", "English (Netherlands)", "Français (France)"],
    ["fr", "settings_copy", "Adaptez l’espace de travail à votre configuration. Les changements sont enregistrés automatiquement."],
    ["fr", "Today", "Aujourd'hui"],
    ["es", "Layout", "Diseño"],
    ["en", "Not in the catalog", "Not in the catalog"],
    ["de", "Not in the catalog", "Not in the catalog"],
    ["xx", "Not in the catalog", "Not in the catalog"],
    // Keys that exist on every plain object must not leak through.
    ["fr", "constructor", "constructor"],
    ["fr", "__proto__", "__proto__"],
    ["toString", "close", "close"],
  ])("translate(%j, %j) is %j", (language, key, expected) => {
    expect(translate(language, key)).toBe(expected);
  });
});

describe("messageTables", () => {
  const english = Object.keys(messageTables.en);

  it("holds 142 keys, the same in the same order in every language, none empty", () => {
    expect(english).toHaveLength(142);
    expect(new Set(english).size).toBe(142);
    for (const [language, table] of Object.entries(messageTables)) {
      expect(Object.keys(table), language).toEqual(english);
      for (const [key, value] of Object.entries(table)) {
        expect(value.trim(), `${language} ${key}`).not.toBe("");
      }
    }
  });

  it("keys its application texts by their English text, but for the two second translations", () => {
    const textKeys = english.slice(27);
    expect(english.slice(0, 27).every((key) => /^[a-z_]+$/.test(key))).toBe(true);
    expect(textKeys).toHaveLength(115);
    expect(textKeys.filter((key) => messageTables.en[key] !== key)).toEqual(["This week metric", "Updated label"]);
  });
});
