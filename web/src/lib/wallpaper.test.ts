import { version } from "../../package.json";
import { channelNameFromInput } from "./config";
import {
  appVersion,
  preparedWallpaperError,
  wallpaperDataUrlError,
  wallpaperFailureMessage,
  wallpaperFileError,
  wallpaperSize,
} from "./wallpaper";

describe("wallpaperSize", () => {
  it.each([
    [4000, 3000, 1920, 1440],
    [1000, 500, 1000, 500],
    [1920, 1080, 1920, 1080],
    [1080, 2400, 864, 1920],
    [3000, 1, 1920, 1],
    [0, 0, 1, 1],
    // 2.5 rounds up to 3.
    [3840, 5, 1920, 3],
  ])("%i × %i becomes %i × %i", (width, height, scaledWidth, scaledHeight) => {
    expect(wallpaperSize(width, height)).toEqual({ width: scaledWidth, height: scaledHeight });
  });
});

describe("refusals", () => {
  it.each([
    [{ type: "text/plain", size: 10 }, "Choose an image file."],
    [{ type: "", size: 10 }, "Choose an image file."],
    [{ type: "image/png", size: 12_582_912 }, null],
    [{ type: "image/jpeg", size: 12_582_913 }, "Choose an image smaller than 12 MB."],
    // The type is checked first.
    [{ type: "application/pdf", size: 20_000_000 }, "Choose an image file."],
  ])("a chosen file %o", (file, refusal) => {
    expect(wallpaperFileError(file)).toBe(refusal);
  });

  it.each([
    ["data:image/png;base64,AAAA", null],
    ["data:text/plain;base64,AAAA", "Choose an image file."],
    ["https://example.test/a.png", "Choose an image file."],
    [42, "Choose an image file."],
  ])("a host answer %s", (answer, refusal) => {
    expect(wallpaperDataUrlError(answer)).toBe(refusal);
  });

  it("limits the encoded result to 1,800,000 characters", () => {
    const head = "data:image/jpeg;base64,";
    expect(preparedWallpaperError(head + "A".repeat(1_800_000 - head.length))).toBeNull();
    expect(preparedWallpaperError(head + "A".repeat(1_800_001 - head.length))).toBe(
      "That image is still too large after resizing. Choose a smaller one.",
    );
    for (const unread of [null, new ArrayBuffer(4), ""]) {
      expect(preparedWallpaperError(unread)).toBe("Could not read that image.");
    }
  });

  it("shows a failure's own message only when it is an error object", () => {
    expect(wallpaperFailureMessage(new Error("Choose an image file."))).toBe("Choose an image file.");
    expect(wallpaperFailureMessage(new DOMException("The source image cannot be decoded.", "EncodingError"))).toBe(
      "The source image cannot be decoded.",
    );
    expect(wallpaperFailureMessage("Main window not found.")).toBeNull();
    expect(wallpaperFailureMessage(new Error(""))).toBeNull();
  });
});

describe("channelNameFromInput", () => {
  it.each([
    ["ops", "ops"],
    ["#ops", "ops"],
    ["##ops", "#ops"],
    [" ops ", " ops "],
    ["#", "workspace-updates"],
    ["", "workspace-updates"],
  ])("%j is stored as %j", (text, stored) => {
    expect(channelNameFromInput(text)).toBe(stored);
  });
});

it("shows the page's own version", () => {
  expect(appVersion).toBe(version);
});
