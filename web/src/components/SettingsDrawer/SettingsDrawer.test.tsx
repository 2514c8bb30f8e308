import { act, fireEvent, render, screen, within } from "@testing-library/react";
import { useState } from "react";
import { defaultConfig, type WorkspaceConfig } from "../../lib/config";
import { setShellCoreLoader } from "../../lib/hostBridge";
import * as core from "../../shell/core";
import { deferred, installFakeBridge, type FakeBridge, type FakeHandler } from "../../test/fakeBridge";
import { prepareWallpaper } from "./prepareWallpaper";
import { SettingsDrawer } from "./SettingsDrawer";
import styles from "./SettingsDrawer.module.css";

// jsdom cannot decode images; the real preparation is driven in Chromium.
vi.mock("./prepareWallpaper", () => ({ prepareWallpaper: vi.fn(), prepareWallpaperFile: vi.fn() }));
const prepare = vi.mocked(prepareWallpaper);

let bridge: FakeBridge | undefined;
let sent: WorkspaceConfig[];
let closes: number;
let setParentConfig: (config: WorkspaceConfig) => void;

/** Holds the record as the root does: every record sent replaces it as it is. */
function Root({ initial, open = true }: { initial: WorkspaceConfig; open?: boolean }) {
  const [config, setConfig] = useState(initial);
  setParentConfig = setConfig;
  return (
    <SettingsDrawer
      config={config}
      open={open}
      onClose={() => (closes += 1)}
      onChange={(next) => {
        sent.push(next);
        setConfig(next);
      }}
    />
  );
}

function renderDrawer(overrides: Partial<WorkspaceConfig> = {}, open = true) {
  const initial: WorkspaceConfig = { ...defaultConfig, profile: "developer", ...overrides };
  return { initial, ...render(<Root initial={initial} open={open} />) };
}

const groupLabels = () => Array.from(document.querySelectorAll(`.${styles.groupLabel}`), (label) => label.textContent);
const statusLine = () => document.querySelector(`.${styles.photoCopy}`)!.textContent;
const chooseButton = () => document.querySelector<HTMLButtonElement>(`.${styles.photoButton}`)!;
const last = () => sent[sent.length - 1];

async function flush() {
  await act(async () => {
    for (let i = 0; i < 20; i += 1) await Promise.resolve();
  });
}

beforeEach(() => {
  sent = [];
  closes = 0;
  prepare.mockReset();
  setShellCoreLoader(async () => core);
});

afterEach(() => {
  bridge?.uninstall();
  bridge = undefined;
  setShellCoreLoader();
  vi.useRealTimers();
});

describe("sections", () => {
  it.each([
    [{ profile: "office" }, ["Desktop Photo", "Workspace Profile", "Language", "Operating System", "Appearance", "Application"]],
    [
      { profile: "developer", messagingClient: "teams" },
      ["Desktop Photo", "Workspace Profile", "Language", "Programming Stack", "Messaging Client", "Operating System", "Appearance", "Application"],
    ],
    [
      { profile: "developer", messagingClient: "slack" },
      ["Desktop Photo", "Workspace Profile", "Language", "Programming Stack", "Messaging Client", "Slack Channel", "Operating System", "Appearance", "Application"],
    ],
  ] as const)("for %o, in order", (overrides, labels) => {
    renderDrawer(overrides);
    expect(groupLabels()).toEqual(labels);
    expect(screen.getByText("1.2.0")).toBeInTheDocument();
  });

  it("relabels at once in French, keeping the option labels and the title", () => {
    renderDrawer();
    fireEvent.change(screen.getByLabelText("Language"), { target: { value: "fr" } });
    expect(screen.getByText("Configurer")).toBeInTheDocument();
    expect(screen.getByRole("heading", { level: 2 })).toHaveTextContent("Vantorell");
    expect(groupLabels()).toContain("Photo du bureau");
    expect(screen.getByRole("option", { name: "Français" })).toBeInTheDocument();
    expect(screen.getByRole("button", { name: "Dark" })).toBeInTheDocument();
    expect(screen.getByRole("button", { name: "choisir" })).toBeInTheDocument();
  });

  it("is hidden from assistive technology and lets the pointer through while closed", () => {
    renderDrawer({}, false);
    const overlay = document.querySelector(`.${styles.overlay}`)!;
    expect(overlay).toHaveAttribute("aria-hidden", "true");
    expect(overlay).toHaveClass(styles.overlayClosed);
    expect(document.querySelector("aside")).toHaveClass(styles.drawerClosed);
  });
});

describe("edits", () => {
  it.each<[string, (initial: WorkspaceConfig) => void, Partial<WorkspaceConfig>]>([
    ["profile", () => fireEvent.change(screen.getByLabelText("Workspace Profile"), { target: { value: "office" } }), { profile: "office" }],
    ["language", () => fireEvent.change(screen.getByLabelText("Language"), { target: { value: "de" } }), { language: "de" }],
    ["stack", () => fireEvent.change(screen.getByLabelText("Programming Stack"), { target: { value: "java" } }), { stack: "java" }],
    ["client", () => fireEvent.change(screen.getByLabelText("Messaging Client"), { target: { value: "teams" } }), { messagingClient: "teams" }],
    ["look", () => fireEvent.click(screen.getByRole("button", { name: "Windows" })), { operatingSystem: "windows" }],
    // A click on the active choice still sends a record.
    ["active look", () => fireEvent.click(screen.getByRole("button", { name: "macOS" })), {}],
    ["colour mode", () => fireEvent.click(screen.getByRole("button", { name: "Light" })), { colorMode: "light" }],
    ["active colour mode", () => fireEvent.click(screen.getByRole("button", { name: "Dark" })), {}],
  ])("%s sends the whole record with that key replaced", (_name, act, changed) => {
    const initial = { ...defaultConfig, profile: "developer" as const, extra: 7 } as WorkspaceConfig;
    render(<Root initial={initial} />);
    act(initial);
    expect(sent).toHaveLength(1);
    expect(sent[0]).toEqual({ ...initial, ...changed });
    expect(sent[0]).not.toBe(initial);
  });

  it("stores the channel field by its rule and shows what is stored", () => {
    renderDrawer({ slackChannelName: "general" });
    const field = screen.getByLabelText("Active channel") as HTMLInputElement;
    fireEvent.change(field, { target: { value: "##ops" } });
    expect(last().slackChannelName).toBe("#ops");
    expect(field.value).toBe("#ops");
    fireEvent.change(field, { target: { value: "" } });
    expect(last().slackChannelName).toBe("workspace-updates");
    expect(field.value).toBe("workspace-updates");
  });

  it("closes from the backdrop and the close button, not from a click inside the panel", () => {
    renderDrawer();
    fireEvent.click(document.querySelector("aside")!);
    fireEvent.click(screen.getByText("Desktop Photo"));
    expect(closes).toBe(0);
    fireEvent.click(document.querySelector(`.${styles.backdrop}`)!);
    fireEvent.click(screen.getByRole("button", { name: "close" }));
    expect(closes).toBe(2);
  });

  it("shows a custom wallpaper with its badge, and removing it falls back to the look's default", () => {
    renderDrawer({ operatingSystem: "windows", backgroundImage: "data:image/jpeg;base64,AAAA" });
    const preview = document.querySelector<HTMLElement>(`.${styles.photoPreview}`)!;
    expect(preview.style.backgroundImage).toContain("data:image/jpeg;base64,AAAA");
    expect(within(preview).getByText("Custom workstation photo")).toBeInTheDocument();
    fireEvent.click(screen.getByRole("button", { name: "remove" }));
    expect(last().backgroundImage).toBeNull();
    expect(preview.style.backgroundImage).toContain("/backgrounds/windows-background.jpg");
    expect(within(preview).getByText("Default Windows wallpaper")).toBeInTheDocument();
    expect(screen.queryByRole("button", { name: "remove" })).toBeNull();
  });
});

describe("choosing inside the host", () => {
  function host(chooseAnswer: FakeHandler, handlers: Record<string, FakeHandler> = {}) {
    bridge = installFakeBridge({ exit_cover_mode: () => null, enter_cover_mode: () => null, choose_wallpaper_image: chooseAnswer, ...handlers });
    return bridge;
  }

  it.each<[string, FakeHandler, Record<string, FakeHandler>, string]>([
    ["no image chosen", () => null, {}, "Use your own wallpaper, or fall back to the default image for the selected OS."],
    [
      "the host rejecting",
      () => {
        throw new Error("chooser failed");
      },
      {},
      "Could not use that image.",
    ],
    [
      "cover mode failing both ways",
      () => null,
      {
        exit_cover_mode: () => {
          throw new Error("Main window not found.");
        },
        enter_cover_mode: () => {
          throw new Error("Main window not found.");
        },
      },
      "Use your own wallpaper, or fall back to the default image for the selected OS.",
    ],
  ])("with %s: leaves and re-enters cover mode once each, in order", async (_name, chooseAnswer, handlers, finalStatus) => {
    const answer = deferred<unknown>();
    const calls = host(async (args) => {
      await answer.promise;
      return chooseAnswer(args);
    }, handlers);
    renderDrawer();
    fireEvent.click(chooseButton());
    await flush();
    expect(statusLine()).toBe("Choosing image...");
    expect(chooseButton()).toBeDisabled();
    expect(chooseButton()).toHaveTextContent("working");
    expect(calls.commands()).toEqual(["exit_cover_mode", "choose_wallpaper_image"]);

    answer.resolve(undefined);
    await flush();
    expect(statusLine()).toBe(finalStatus);
    expect(chooseButton()).toBeEnabled();
    expect(calls.commands()).toEqual(["exit_cover_mode", "choose_wallpaper_image", "enter_cover_mode"]);
    expect(sent).toEqual([]);
  });

  it("shows a rejection in the configured language", async () => {
    host(() => {
      throw new Error("chooser failed");
    });
    renderDrawer({ language: "fr" });
    fireEvent.click(chooseButton());
    await flush();
    expect(statusLine()).toBe("Impossible d’utiliser cette image.");
  });

  it("applies the prepared image to the record current when preparing ends", async () => {
    const answer = "data:image/png;base64,iVBORw0KGgo=";
    const prepared = deferred<string>();
    prepare.mockReturnValue(prepared.promise);
    const calls = host(() => answer);
    renderDrawer({ backgroundImage: "data:image/jpeg;base64,OLD" });
    fireEvent.click(chooseButton());
    await flush();
    expect(prepare).toHaveBeenCalledWith(answer);
    expect(statusLine()).toBe("Preparing image...");
    expect(screen.getByRole("button", { name: "remove" })).toBeDisabled();

    // One edit in the drawer and one from the root (a launcher language reload) meanwhile.
    fireEvent.change(screen.getByLabelText("Programming Stack"), { target: { value: "python" } });
    act(() => setParentConfig({ ...last(), language: "de" }));

    prepared.resolve("data:image/jpeg;base64,NEW");
    await flush();
    expect(last()).toEqual({
      ...defaultConfig,
      profile: "developer",
      stack: "python",
      language: "de",
      backgroundImage: "data:image/jpeg;base64,NEW",
    });
    expect(statusLine()).toBe("Hintergrund aktualisiert.");
    expect(calls.commands()).toEqual(["exit_cover_mode", "choose_wallpaper_image", "enter_cover_mode"]);
  });

  it("shows a preparation failure's own text and keeps the record", async () => {
    prepare.mockRejectedValue(new Error("Choose an image file."));
    host(() => "data:image/png;base64,AAAA");
    renderDrawer({ language: "es" });
    fireEvent.click(chooseButton());
    await flush();
    expect(statusLine()).toBe("Choose an image file.");
    expect(sent).toEqual([]);
  });
});

it("outside the host opens the hidden file input after a zero-delay timer, without working", () => {
  vi.useFakeTimers();
  renderDrawer();
  const input = document.querySelector<HTMLInputElement>(`.${styles.hiddenInput}`)!;
  expect(input).toHaveAttribute("accept", "image/*");
  const click = vi.spyOn(input, "click").mockImplementation(() => {});
  fireEvent.click(chooseButton());
  expect(click).not.toHaveBeenCalled();
  act(() => vi.advanceTimersByTime(0));
  expect(click).toHaveBeenCalledTimes(1);
  expect(chooseButton()).toBeEnabled();
});
