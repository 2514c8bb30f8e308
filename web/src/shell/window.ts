// Handles of the shell's windows, by label.
import { listen, type ListenOptions, type ShellEvent, type UnlistenFn } from "./event";

export class ShellWindow {
  constructor(readonly label: string) {}

  /** Events aimed at this window. */
  listen<T>(event: string, handler: (event: ShellEvent<T>) => void): Promise<UnlistenFn> {
    const options: ListenOptions = { target: this.label };
    return listen<T>(event, handler, options);
  }
}

/** The window the page runs in. */
export function mainWindow(): ShellWindow {
  return new ShellWindow("main");
}
