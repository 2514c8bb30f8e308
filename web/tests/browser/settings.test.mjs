// The settings drawer and wallpaper preparation on the built page in Chromium, with
// real image files made here: what a person sees, what is stored, and what survives a reload.
import { after, test } from "node:test";
import assert from "node:assert/strict";
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import jpeg from "jpeg-js";
import { PNG } from "pngjs";
import { defaultConfig, frameOf, saveScreenshot, settle, storageKey, withDesktop } from "./harness.mjs";

const defaultCopy = "Use your own wallpaper, or fall back to the default image for the selected OS.";

/** An RGBA image of the given size, each pixel from paint(x, y) → [r, g, b, a]. */
function pixels(width, height, paint) {
  const data = Buffer.alloc(width * height * 4);
  for (let y = 0; y < height; y += 1) {
    for (let x = 0; x < width; x += 1) data.set(paint(x, y), (y * width + x) * 4);
  }
  return data;
}

const gradient = (width, height) => (x, y) => [Math.round((x / width) * 255), Math.round((y / height) * 255), 140, 255];

function jpegFile(width, height, paint = gradient(width, height)) {
  return jpeg.encode({ width, height, data: pixels(width, height, paint) }, 85).data;
}

function pngFile(width, height, paint = gradient(width, height)) {
  const png = new PNG({ width, height });
  pixels(width, height, paint).copy(png.data);
  return PNG.sync.write(png);
}

/** A small JPEG grown to exactly `size` bytes with comment segments, which decoders skip. */
function jpegOfSize(size) {
  const image = jpegFile(64, 48);
  const missing = size - image.length;
  // Each segment is a 4-byte marker and length, then up to 65,533 bytes of comment.
  const count = Math.ceil(missing / 65_537);
  const segments = Array.from({ length: count }, (_, index) => {
    const total = Math.floor(missing / count) + (index < missing % count ? 1 : 0);
    const segment = Buffer.alloc(total, 0x20);
    segment.writeUInt16BE(0xfffe, 0);
    segment.writeUInt16BE(total - 2, 2);
    return segment;
  });
  const file = Buffer.concat([image.subarray(0, 2), ...segments, image.subarray(2)]);
  assert.equal(file.length, size);
  return file;
}

const stored = (page) => page.evaluate((key) => JSON.parse(localStorage.getItem(key)), storageKey);
const statusText = (page) => page.locator("main > div:last-child > aside p[aria-live]").textContent();
const desktopWallpaper = (page) => page.$eval("main > div", (element) => element.style.backgroundImage);

async function openDrawer(page) {
  await page.keyboard.press("Control+Comma");
  await settle(page);
}

async function waitForStatus(page, text) {
  await page.waitForFunction((expected) => document.querySelector("main > div:last-child > aside p[aria-live]")?.textContent === expected, text, {
    timeout: 20_000,
  });
}

// Files go to the browser as paths: large buffers sent over the wire are slow on a busy machine.
const fileDir = mkdtempSync(join(tmpdir(), "vantorell-wallpapers-"));
after(() => rmSync(fileDir, { recursive: true, force: true }));

/**
 * Presses choose and hands the browser's file chooser these files, {name, buffer}
 * each (none: cancelled); the browser takes the type from the name's extension.
 */
async function chooseFiles(page, files) {
  const paths = [files].flat().map(({ name, buffer }) => {
    const path = join(fileDir, name);
    writeFileSync(path, buffer);
    return path;
  });
  const [chooser] = await Promise.all([page.waitForEvent("filechooser"), page.getByRole("button", { name: "choose" }).click()]);
  await chooser.setFiles(paths);
}

/** Natural size and a few pixels of an image, decoded by the page. */
async function inspectImage(page, source, points = []) {
  return page.evaluate(
    async ([src, at]) => {
      const image = new Image();
      image.src = src;
      await image.decode();
      const canvas = document.createElement("canvas");
      canvas.width = image.naturalWidth;
      canvas.height = image.naturalHeight;
      const context = canvas.getContext("2d");
      context.drawImage(image, 0, 0);
      return {
        width: image.naturalWidth,
        height: image.naturalHeight,
        colours: at.map(([x, y]) => Array.from(context.getImageData(x, y, 1, 1).data.slice(0, 3))),
      };
    },
    [source, points],
  );
}

function assertColourNear(actual, expected, label) {
  assert.ok(actual.every((value, index) => Math.abs(value - expected[index]) <= 12), `${label}: ${actual} is not near ${expected}`);
}

test("a 4000 × 3000 JPEG becomes a stored 1920 × 1440 JPEG, shown as the wallpaper after a reload", async () => {
  const photo = jpegFile(4000, 3000);
  await withDesktop({}, async (page) => {
    await openDrawer(page);
    await chooseFiles(page, { name: "photo.jpg", buffer: photo });
    await waitForStatus(page, "Wallpaper updated.");
    assert.equal(await page.locator("main > div:last-child > aside").getByText("Custom workstation photo").count(), 1);

    await page.reload();
    await page.waitForSelector("main[data-operating-system]");
    const { backgroundImage } = await stored(page);
    assert.match(backgroundImage, /^data:image\/jpeg;base64,/);
    assert.ok(backgroundImage.length <= 1_800_000);
    const image = await inspectImage(page, backgroundImage);
    assert.deepEqual([image.width, image.height], [1920, 1440]);
    assert.equal(await desktopWallpaper(page), `url("${backgroundImage}")`);
  });
});

test("a 1000 × 500 PNG stays that size as a JPEG, and its transparent half comes out black", async () => {
  // Left half fully transparent (red underneath), right half opaque white.
  const png = pngFile(1000, 500, (x) => (x < 500 ? [255, 0, 0, 0] : [255, 255, 255, 255]));
  await withDesktop({ operatingSystem: "windows" }, async (page) => {
    await openDrawer(page);
    await chooseFiles(page, { name: "half.png", buffer: png });
    await waitForStatus(page, "Wallpaper updated.");
    const { backgroundImage } = await stored(page);
    assert.match(backgroundImage, /^data:image\/jpeg;base64,/);
    const image = await inspectImage(page, backgroundImage, [
      [250, 250],
      [10, 10],
      [750, 250],
    ]);
    assert.deepEqual([image.width, image.height], [1000, 500]);
    assertColourNear(image.colours[0], [0, 0, 0], "transparent centre");
    assertColourNear(image.colours[1], [0, 0, 0], "transparent corner");
    assertColourNear(image.colours[2], [255, 255, 255], "opaque half");
  });
});

test("refusals leave the record as it was: not an image, undecodable, one byte over 12 MiB; exactly 12 MiB passes", async () => {
  await withDesktop({}, async (page) => {
    await openDrawer(page);
    const before = await stored(page);
    const decoderMessage = await page.evaluate(async () => {
      const image = new Image();
      image.src = "data:image/png;base64,bm90IGFuIGltYWdl";
      return image.decode().then(
        () => "decoded",
        (error) => error.message,
      );
    });
    assert.notEqual(decoderMessage, "decoded");

    for (const [file, status] of [
      [{ name: "notes.txt", buffer: Buffer.from("not a photo") }, "Choose an image file."],
      [{ name: "broken.png", buffer: Buffer.from("not an image") }, decoderMessage],
      [{ name: "large.jpg", buffer: jpegOfSize(12_582_913) }, "Choose an image smaller than 12 MB."],
    ]) {
      await chooseFiles(page, file);
      await waitForStatus(page, status);
      assert.deepEqual(await stored(page), before, file.name);
    }

    await chooseFiles(page, { name: "exact.jpg", buffer: jpegOfSize(12_582_912) });
    await waitForStatus(page, "Wallpaper updated.");
    const image = await inspectImage(page, (await stored(page)).backgroundImage);
    assert.deepEqual([image.width, image.height], [64, 48]);
  });
});

test("the same file chosen twice is prepared twice; a cancelled chooser changes nothing", async () => {
  const file = { name: "same.png", buffer: pngFile(320, 200) };
  await withDesktop({}, async (page) => {
    await openDrawer(page);
    const fileValue = () => page.$eval("main > div:last-child > aside input[type=file]", (input) => input.value);

    await chooseFiles(page, file);
    await waitForStatus(page, "Wallpaper updated.");
    assert.equal(await fileValue(), "");
    await page.getByRole("button", { name: "remove" }).click();
    assert.equal(await statusText(page), defaultCopy);
    assert.equal((await stored(page)).backgroundImage, null);

    await chooseFiles(page, file);
    await waitForStatus(page, "Wallpaper updated.");
    assert.match((await stored(page)).backgroundImage, /^data:image\/jpeg;base64,/);

    // A refusal's text stays through a cancelled chooser, and so does the record.
    await chooseFiles(page, { name: "notes.txt", buffer: Buffer.from("x") });
    await waitForStatus(page, "Choose an image file.");
    const before = await stored(page);
    await chooseFiles(page, []);
    await settle(page, 200);
    assert.equal(await statusText(page), "Choose an image file.");
    assert.deepEqual(await stored(page), before);
  });
});

test("inside the host, the host's image is prepared between leaving and re-entering cover mode", async () => {
  // A 3000 × 1 strip: the longest edge shrinks to 1920, the short one stays 1 px.
  const strip = `data:image/png;base64,${pngFile(3000, 1).toString("base64")}`;
  await withDesktop({ waitFor: null }, async (page) => {
    await page.addInitScript((answer) => {
      const calls = [];
      window.__hostCalls = calls;
      window.__VANTORELL_IPC__ = {
        callbacks: {},
        send: async (text) => {
          const { cmd } = JSON.parse(text);
          calls.push(cmd);
          const value = cmd === "choose_wallpaper_image" ? answer : cmd === "should_launch_windowed_fullscreen" ? false : null;
          return JSON.stringify({ ok: true, value });
        },
      };
    }, strip);
    await page.reload();
    await page.waitForSelector("main[data-operating-system]");
    await openDrawer(page);
    await page.getByRole("button", { name: "choose" }).click();
    await waitForStatus(page, "Wallpaper updated.");
    const image = await inspectImage(page, (await stored(page)).backgroundImage);
    assert.deepEqual([image.width, image.height], [1920, 1]);
    const wallpaperCalls = await page.evaluate(() =>
      window.__hostCalls.filter((cmd) => ["exit_cover_mode", "choose_wallpaper_image", "enter_cover_mode"].includes(cmd)),
    );
    assert.deepEqual(wallpaperCalls, ["exit_cover_mode", "choose_wallpaper_image", "enter_cover_mode"]);
  });
});

test("every control changes the desktop as seen and the record kept after a reload", async () => {
  await withDesktop({ config: { profile: "developer", operatingSystem: "windows" } }, async (page) => {
    await openDrawer(page);
    const drawer = page.locator("main > div:last-child > aside");
    const startButtons = () => page.locator('img[alt="Start"]').count();

    await drawer.getByLabel("Programming Stack").selectOption("python");
    await page.waitForFunction(() => document.querySelector("#tesk-window-terminal").textContent.includes("Python Shell"));

    await drawer.getByLabel("Messaging Client").selectOption("teams");
    await page.waitForFunction(() => document.querySelector("#tesk-window-chat").textContent.includes("Teams"));
    assert.equal(await drawer.getByText("Slack Channel").count(), 0);

    assert.equal(await startButtons(), 1);
    await drawer.getByRole("button", { name: "macOS" }).click();
    await page.waitForSelector("main[data-operating-system=macos]");
    // The macOS look: no taskbar, and the frames lose their Windows title bars.
    assert.equal(await startButtons(), 0);
    assert.ok(!(await page.locator("#tesk-window-terminal").textContent()).includes("Python Shell"));

    await drawer.getByRole("button", { name: "Light" }).click();
    await page.waitForSelector("main[data-color-mode=light]");
    await settle(page);
    assert.equal(await drawer.evaluate((element) => getComputedStyle(element).backgroundColor), "rgba(249, 249, 249, 0.96)");

    await drawer.getByLabel("Language").selectOption("fr");
    assert.equal(await drawer.getByText("Configurer").count(), 1);
    assert.equal(await drawer.getByRole("option", { name: "Français" }).count(), 1);

    const developerTerminal = await frameOf(page, "terminal");
    await drawer.getByLabel("Profil d’espace").selectOption("office");
    await page.waitForFunction(() => document.querySelector("#tesk-window-terminal").style.left === "32px");
    assert.notDeepEqual(await frameOf(page, "terminal"), developerTerminal);
    assert.equal(await drawer.getByText("Stack de développement").count(), 0);

    await page.reload();
    await page.waitForSelector("main[data-operating-system]");
    assert.deepEqual(await stored(page), {
      profile: "office",
      background: "graphite",
      backgroundImage: null,
      stack: "python",
      messagingClient: "teams",
      operatingSystem: "macos",
      colorMode: "light",
      slackChannelName: "workspace-updates",
      language: "fr",
    });
    assert.equal(await page.$eval("main", (element) => `${element.dataset.operatingSystem} ${element.dataset.colorMode}`), "macos light");
    assert.equal((await frameOf(page, "terminal")).x, 32);
  });
});

test("the channel field drops one leading #, falls back when emptied, and never types a space", async () => {
  await withDesktop({ config: { profile: "developer" } }, async (page) => {
    await openDrawer(page);
    const field = page.getByLabel("Active channel");
    for (const [typed, kept] of [
      ["#ops", "ops"],
      ["##ops", "#ops"],
      ["", "workspace-updates"],
    ]) {
      await field.fill(typed);
      assert.equal(await field.inputValue(), kept, typed);
      assert.equal((await stored(page)).slackChannelName, kept, typed);
    }
    // Deleting the last character puts the default name back at once.
    await field.fill("x");
    await field.press("Backspace");
    assert.equal(await field.inputValue(), "workspace-updates");

    await field.fill("ab");
    await field.press("End");
    await page.keyboard.type(" c d");
    assert.equal(await field.inputValue(), "abcd");
    assert.equal((await stored(page)).slackChannelName, "abcd");
  });
});

test("Control+Comma opens and closes the drawer; the backdrop closes it, the panel does not", async () => {
  await withDesktop({}, async (page) => {
    const viewportWidth = page.viewportSize().width;
    const panelLeft = async () => (await page.locator("main > div:last-child > aside").boundingBox()).x;
    const overlayTakesPointer = () =>
      page.evaluate(() => document.querySelector("main > div:last-child > aside").parentElement.contains(document.elementFromPoint(300, 500)));

    assert.equal(await panelLeft(), viewportWidth);
    assert.equal(await overlayTakesPointer(), false);
    await openDrawer(page);
    assert.equal(await panelLeft(), viewportWidth - 344);
    assert.equal(await overlayTakesPointer(), true);
    await page.keyboard.press("Control+Comma");
    await settle(page);
    assert.equal(await panelLeft(), viewportWidth);

    await openDrawer(page);
    await page.locator("main > div:last-child > aside").click({ position: { x: 100, y: 600 } });
    await settle(page);
    assert.equal(await panelLeft(), viewportWidth - 344);
    await page.mouse.click(300, 500);
    await settle(page);
    assert.equal(await panelLeft(), viewportWidth);
    assert.equal(await overlayTakesPointer(), false);
  });
});

test("screenshots of the open drawer in both looks, both colour modes and both profiles", async () => {
  await withDesktop({}, async (page) => {
    for (const operatingSystem of ["macos", "windows"]) {
      for (const colorMode of ["dark", "light"]) {
        for (const profile of ["developer", "office"]) {
          await page.evaluate(
            ([key, record]) => localStorage.setItem(key, JSON.stringify(record)),
            [storageKey, { ...defaultConfig, operatingSystem, colorMode, profile }],
          );
          await page.reload();
          await page.waitForSelector(`main[data-operating-system=${operatingSystem}][data-color-mode=${colorMode}]`);
          await openDrawer(page);
          const name = `settings-${operatingSystem}-${colorMode}-${profile}`;
          await saveScreenshot(page, name);
          if (profile === "developer") {
            // The developer sections make the body scroll; show its end too.
            await page.locator("main > div:last-child > aside > div:last-child").evaluate((body) => body.scrollTo(0, body.scrollHeight));
            await saveScreenshot(page, `${name}-scrolled`);
          }
        }
      }
    }
  });
});

test("keys the page does not know are written back in their stored order, integer-like ones too", async () => {
  await withDesktop({ config: {} }, async (page) => {
    // Written as text: an object here would already list "2024" first.
    const defaults = JSON.stringify(defaultConfig).slice(1, -1);
    await page.evaluate(([key, text]) => localStorage.setItem(key, text), [storageKey, `{${defaults},"zeta":1,"2024":2,"nested":{"9":0,"a":1}}`]);
    await page.reload();
    await page.waitForSelector("main[data-operating-system]");
    const tail = ',"zeta":1,"2024":2,"nested":{"9":0,"a":1}}';
    const stored = () => page.evaluate((key) => localStorage.getItem(key), storageKey);
    await page.waitForFunction(([key, tail]) => localStorage.getItem(key).endsWith(tail), [storageKey, tail]);
    assert.ok((await stored()).startsWith('{"profile":"office",'), await stored());

    // A change made in the drawer copies the record, the order with it.
    await openDrawer(page);
    await page.locator("main > div:last-child > aside").getByRole("button", { name: "Light" }).click();
    await page.waitForSelector("main[data-color-mode=light]");
    assert.ok((await stored()).includes('"colorMode":"light"'), await stored());
    assert.ok((await stored()).endsWith(tail), await stored());
  });
});
