// Page side of the shell's events: a callback registered for an event name,
// optionally for one target label, that the host runs for every emit.
import { invoke, transformCallback, unregisterCallback } from "./core";

export interface ShellEvent<T = unknown> {
  event: string;
  /** The listener's id. */
  id: number;
  payload: T;
}

export type UnlistenFn = () => Promise<void>;

export interface ListenOptions {
  /** Only events aimed at this label; every event of the name when absent. */
  target?: string;
}

export async function listen<T = unknown>(
  event: string,
  handler: (event: ShellEvent<T>) => void,
  options: ListenOptions = {},
): Promise<UnlistenFn> {
  const handlerId = transformCallback((payload) => handler(payload as ShellEvent<T>));
  let eventId: number;
  try {
    eventId = await invoke<number>("plugin:event|listen", { event, target: options.target ?? null, handler: handlerId });
  } catch (error) {
    unregisterCallback(handlerId);
    throw error;
  }
  return async () => {
    unregisterCallback(handlerId);
    await invoke("plugin:event|unlisten", { eventId });
  };
}
