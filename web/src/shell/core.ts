// Page side of the desktop shell: command calls and callbacks over the bridge
// global that the host injects. The wire format is described in BRIDGE.md.

export type IpcPayloadHandler = (payload: unknown) => void;

export interface VantorellIpc {
  send(text: string): Promise<string>;
  callbacks: Record<string, IpcPayloadHandler>;
}

declare global {
  interface Window {
    __VANTORELL_IPC__?: VantorellIpc;
  }
}

export type InvokeArgs = Record<string, unknown>;

const NO_BRIDGE = "The host bridge is not available.";

function bridge(): VantorellIpc | undefined {
  return typeof window === "undefined" ? undefined : window.__VANTORELL_IPC__ ?? undefined;
}

function failureText(error: unknown): string {
  if (typeof error === "string") return error;
  if (error instanceof Error) return error.message;
  return String(error);
}

/** Calls a host command; resolves with its value, rejects with the host's error unchanged. */
export async function invoke<T = unknown>(cmd: string, args: InvokeArgs = {}): Promise<T> {
  const ipc = bridge();
  if (!ipc) throw NO_BRIDGE;

  let reply: string;
  try {
    reply = await ipc.send(JSON.stringify({ cmd, args }));
  } catch (error) {
    throw failureText(error);
  }

  let parsed: unknown;
  try {
    parsed = JSON.parse(reply);
  } catch (error) {
    throw failureText(error);
  }

  if (typeof parsed === "object" && parsed !== null && "ok" in parsed) {
    const answer = parsed as { ok: unknown; value?: unknown; error?: unknown };
    if (answer.ok === true) return (answer.value ?? null) as T;
    if (answer.ok === false) throw answer.error;
  }
  throw `Malformed reply to ${cmd}.`;
}

let lastCallbackId = 0;

/**
 * Registers `fn` in the bridge's callback table for the host to call later and
 * returns its id. With `once` the entry removes itself after its first run.
 */
export function transformCallback(fn: IpcPayloadHandler, once = false): number {
  const ipc = bridge();
  if (!ipc) throw NO_BRIDGE;
  lastCallbackId += 1;
  const id = lastCallbackId;
  const key = String(id);
  ipc.callbacks[key] = once
    ? (payload) => {
        delete ipc.callbacks[key];
        fn(payload);
      }
    : fn;
  return id;
}

export function unregisterCallback(id: number): void {
  const ipc = bridge();
  if (ipc) delete ipc.callbacks[String(id)];
}
