// Child web views: separate pages that the shell lays over the page of their
// parent window. Places and sizes are logical pixels of the parent's client area.
import { invoke } from "./core";
import type { LogicalPosition, LogicalSize } from "./dpi";
import { listen, type ShellEvent, type UnlistenFn } from "./event";
import type { ShellWindow } from "./window";

export interface ChildWebviewOptions {
  url: string;
  x: number;
  y: number;
  width: number;
  height: number;
  focus: boolean;
}

// Aimed at the new view's label, once its creation has finished.
const createdEvent = "child-webview-created";
const failedEvent = "child-webview-failed";

export class ChildWebview {
  /** Settles once: resolves when the view exists, rejects with the failure. */
  readonly created: Promise<void>;

  constructor(
    readonly parent: ShellWindow,
    readonly label: string,
    options: ChildWebviewOptions,
  ) {
    this.created = this.create(options);
  }

  private async create(options: ChildWebviewOptions): Promise<void> {
    const unlisten: UnlistenFn[] = [];
    try {
      let settle: { resolve: () => void; reject: (error: unknown) => void } | undefined;
      const notified = new Promise<void>((resolve, reject) => (settle = { resolve, reject }));
      const target = { target: this.label };
      unlisten.push(await listen(createdEvent, () => settle?.resolve(), target));
      unlisten.push(
        await listen(failedEvent, (event: ShellEvent<{ error?: unknown }>) => settle?.reject(event.payload?.error), target),
      );
      await invoke("plugin:webview|create_webview", { parent: this.parent.label, label: this.label, ...options });
      await notified;
    } finally {
      for (const stop of unlisten) stop().catch(() => undefined);
    }
  }

  setAutoResize(value: boolean): Promise<void> {
    return invoke("plugin:webview|set_webview_auto_resize", { label: this.label, value });
  }

  setPosition(position: LogicalPosition): Promise<void> {
    return invoke("plugin:webview|set_webview_position", { label: this.label, x: position.x, y: position.y });
  }

  setSize(size: LogicalSize): Promise<void> {
    return invoke("plugin:webview|set_webview_size", { label: this.label, width: size.width, height: size.height });
  }

  show(): Promise<void> {
    return invoke("plugin:webview|webview_show", { label: this.label });
  }

  hide(): Promise<void> {
    return invoke("plugin:webview|webview_hide", { label: this.label });
  }

  setFocus(): Promise<void> {
    return invoke("plugin:webview|set_webview_focus", { label: this.label });
  }

  close(): Promise<void> {
    return invoke("plugin:webview|webview_close", { label: this.label });
  }
}
