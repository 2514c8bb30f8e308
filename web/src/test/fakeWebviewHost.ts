// The host's child web view operations and events, on top of the fake bridge:
// keeps the views by label, refuses a label in use, and reports each creation
// through the event the page listens for.
import { installFakeBridge, type FakeBridge } from "./fakeBridge";

export interface FakeView {
  label: string;
  url: string;
  x: number;
  y: number;
  width: number;
  height: number;
  visible: boolean;
  autoResize: boolean;
  focused: boolean;
}

export interface FakeWebviewHost {
  bridge: FakeBridge;
  views: Map<string, FakeView>;
  /** Operations (without the "plugin:webview|" prefix) that fail with the given text. */
  failures: Record<string, string>;
  /** While set, creations wait until `finishCreations()`. */
  holdCreations: boolean;
  finishCreations(): void;
  /**
   * While set, the operations' answers wait for the next task and then arrive
   * all at once, as the real host's may: passes waiting on them go on in the
   * same task.
   */
  batchAnswers: boolean;
  /** Every call name after the prefix, in order, e.g. "create_webview". */
  operations(): string[];
}

interface Listener {
  event: string;
  target: string | null;
  handler: number;
}

export function installFakeWebviewHost(commands: Record<string, (args: Record<string, unknown>) => unknown> = {}): FakeWebviewHost {
  const views = new Map<string, FakeView>();
  const listeners = new Map<number, Listener>();
  const held: Array<() => void> = [];
  let lastListener = 0;

  const host: FakeWebviewHost = {
    bridge: undefined as unknown as FakeBridge,
    views,
    failures: {},
    holdCreations: false,
    batchAnswers: false,
    finishCreations() {
      for (const finish of held.splice(0)) finish();
    },
    operations: () =>
      host.bridge.commands().filter((cmd) => cmd.startsWith("plugin:webview|")).map((cmd) => cmd.slice("plugin:webview|".length)),
  };

  const emit = (event: string, target: string, payload: unknown) => {
    for (const [id, l] of listeners) {
      if (l.event === event && (l.target === null || l.target === target)) {
        host.bridge.ipc.callbacks[String(l.handler)]?.({ event, id, payload });
      }
    }
  };
  const failIf = (op: string) => {
    if (host.failures[op]) throw new Error(host.failures[op]);
  };
  const view = (args: Record<string, unknown>) => {
    const found = views.get(String(args.label));
    if (!found) throw new Error(`Webview ${String(args.label)} not found.`);
    return found;
  };
  const batch: Array<() => void> = [];
  const answer = () => {
    if (!host.batchAnswers) return null;
    return new Promise<null>((resolve) => {
      batch.push(() => resolve(null));
      if (batch.length === 1) setTimeout(() => batch.splice(0).forEach((send) => send()), 0);
    });
  };
  const op = (name: string, body: (v: FakeView, args: Record<string, unknown>) => void) => ({
    [`plugin:webview|${name}`]: (args: Record<string, unknown>) => {
      failIf(name);
      body(view(args), args);
      return answer();
    },
  });

  host.bridge = installFakeBridge({
    ...commands,
    "plugin:event|listen": (args) => {
      lastListener += 1;
      listeners.set(lastListener, { event: String(args.event), target: (args.target as string) ?? null, handler: Number(args.handler) });
      return lastListener;
    },
    "plugin:event|unlisten": (args) => {
      listeners.delete(Number(args.eventId));
      return null;
    },
    "plugin:webview|create_webview": (args) => {
      failIf("create_webview");
      const label = String(args.label);
      if (views.has(label)) throw new Error(`A webview labelled ${label} already exists.`);
      const failure = host.failures.creation;
      if (!failure) {
        views.set(label, {
          label,
          url: String(args.url),
          x: Number(args.x),
          y: Number(args.y),
          width: Number(args.width),
          height: Number(args.height),
          visible: true,
          autoResize: true,
          focused: Boolean(args.focus),
        });
      }
      const report = () =>
        failure
          ? emit("child-webview-failed", label, { label, error: failure })
          : emit("child-webview-created", label, { label });
      if (host.holdCreations) held.push(report);
      else setTimeout(report, 0);
      return null;
    },
    ...op("set_webview_auto_resize", (v, args) => (v.autoResize = Boolean(args.value))),
    ...op("set_webview_position", (v, args) => Object.assign(v, { x: args.x, y: args.y })),
    ...op("set_webview_size", (v, args) => Object.assign(v, { width: args.width, height: args.height })),
    ...op("webview_show", (v) => (v.visible = true)),
    ...op("webview_hide", (v) => (v.visible = false)),
    ...op("set_webview_focus", (v) => (v.focused = true)),
    "plugin:webview|webview_close": (args) => {
      failIf("webview_close");
      views.delete(String(args.label));
      return null;
    },
  });
  return host;
}
