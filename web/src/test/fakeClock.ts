// A manual clock with the setTimeout/clearTimeout shape, for timer-driven code.

interface PendingTimer {
  readonly id: number;
  readonly at: number;
  readonly delay: number;
  readonly callback: () => void;
}

export class FakeClock {
  now = 0;
  private nextId = 1;
  private readonly pending = new Map<number, PendingTimer>();

  readonly setTimeout = (callback: () => void, delay: number): number => {
    const id = this.nextId++;
    this.pending.set(id, { id, at: this.now + delay, delay, callback });
    return id;
  };

  readonly clearTimeout = (handle: unknown): void => {
    this.pending.delete(handle as number);
  };

  get pendingCount(): number {
    return this.pending.size;
  }

  /** The pending timer of this handle, if it has neither fired nor been cleared. */
  timer(handle: unknown): PendingTimer | undefined {
    return this.pending.get(handle as number);
  }

  private earliest(): PendingTimer | undefined {
    let first: PendingTimer | undefined;
    for (const timer of this.pending.values()) {
      if (!first || timer.at < first.at || (timer.at === first.at && timer.id < first.id)) {
        first = timer;
      }
    }
    return first;
  }

  /** Fires the earliest pending timer, moving the clock to its time. */
  runNext(): boolean {
    const timer = this.earliest();
    if (!timer) return false;
    this.pending.delete(timer.id);
    this.now = timer.at;
    timer.callback();
    return true;
  }

  /** Fires every timer due within the next ms milliseconds, in time order. */
  advance(ms: number): void {
    const end = this.now + ms;
    for (let timer = this.earliest(); timer && timer.at <= end; timer = this.earliest()) {
      this.runNext();
    }
    this.now = end;
  }
}
