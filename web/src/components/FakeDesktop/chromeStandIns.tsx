// Plain versions of the desktop chrome: a menu bar with a launcher row, a
// taskbar, the title bar and the traffic lights, each with the props of the
// full chrome, so the desktop works before the styled chrome is in place.
import type { PointerEvent as ReactPointerEvent } from "react";
import type { WindowId } from "../../lib/windowLayout";

interface ChromeConfig {
  profile: string;
  stack: string;
  messagingClient: string;
  colorMode: string;
}

interface LauncherProps {
  config: ChromeConfig;
  minimizedWindows: ReadonlySet<WindowId>;
  onWindowLauncherClick: (id: WindowId) => void;
  registerWindowLauncher: (id: WindowId, element: Element | null) => void;
}

const stop = (event: ReactPointerEvent) => event.stopPropagation();

const launcherLabels: Record<WindowId, [string, string]> = {
  terminal: ["Terminal", "Spreadsheet"],
  ide: ["Code", "Document"],
  browser: ["Chrome", "Calendar"],
  chat: ["Chat", "Tasks"],
  dashboard: ["Metrics", "Browser"],
};

function LauncherRow({ config, minimizedWindows, onWindowLauncherClick, registerWindowLauncher, side }: LauncherProps & { side: number }) {
  return (
    <div className="flex items-end gap-2">
      {(Object.keys(launcherLabels) as WindowId[]).map((id) => (
        <button
          key={id}
          type="button"
          title={launcherLabels[id][config.profile === "office" ? 1 : 0]}
          ref={(element) => registerWindowLauncher(id, element)}
          onClick={() => onWindowLauncherClick(id)}
          className="rounded-xl bg-white/10 text-[10px] text-white/80"
          style={{ width: side, height: side, opacity: minimizedWindows.has(id) ? 0.6 : 1 }}
        >
          {launcherLabels[id][config.profile === "office" ? 1 : 0].slice(0, 2)}
        </button>
      ))}
    </div>
  );
}

export function macAppName(windowId: WindowId | null, config: ChromeConfig): string {
  if (!windowId) return "Vantorell";
  return launcherLabels[windowId][config.profile === "office" ? 1 : 0];
}

export function MacChrome(props: LauncherProps & { currentTime: string; appName: string }) {
  return (
    <>
      <div className="absolute inset-x-0 top-0 z-40 flex h-7 items-center justify-between px-4 text-xs text-white/80">
        <span className="font-semibold">{props.appName}</span>
        <span>{props.currentTime}</span>
      </div>
      <div className="absolute bottom-3 left-1/2 z-40 -translate-x-1/2 rounded-2xl bg-black/40 px-3 py-2">
        <LauncherRow {...props} side={36} />
      </div>
    </>
  );
}

export function WindowsTaskbar(
  props: LauncherProps & { currentTime: string; currentDate: string; activeWindowId: WindowId | null },
) {
  return (
    <div className="absolute inset-x-0 bottom-0 z-40 flex h-14 items-center justify-center bg-[#202020db] px-4 text-xs text-stone-300">
      <LauncherRow {...props} side={40} />
      <div className="absolute right-4 text-right leading-4">
        <div>{props.currentTime}</div>
        <div className="text-[11px] text-stone-500">{props.currentDate}</div>
      </div>
    </div>
  );
}

interface ControlProps {
  title: string;
  isMaximized: boolean;
  onClose: () => void;
  onMinimize: () => void;
  onToggleMaximize: () => void;
}

export function MacWindowControls({ title, isMaximized, onClose, onMinimize, onToggleMaximize }: ControlProps) {
  const dot = "h-3.5 w-3.5 rounded-full";
  return (
    <div className="flex items-center gap-2">
      <button type="button" data-window-control="close" aria-label={`Close ${title}`} className={`${dot} bg-[#ef4444e6]`} onPointerDown={stop} onClick={onClose} />
      <button type="button" data-window-control="minimize" aria-label={`Minimize ${title}`} className={`${dot} bg-[#fbbf24e6]`} onPointerDown={stop} onClick={onMinimize} />
      <button
        type="button"
        data-window-control="maximize"
        aria-label={`${isMaximized ? "Restore" : "Maximize"} ${title}`}
        className={`${dot} bg-[#10b981e6]`}
        onPointerDown={stop}
        onClick={onToggleMaximize}
      />
    </div>
  );
}

export function WindowsTitleBar({ title, isMaximized, colorMode, onClose, onMinimize, onToggleMaximize }: ControlProps & { colorMode: string }) {
  const button = "flex h-full w-11 items-center justify-center";
  return (
    <div className={`grid h-full grid-cols-[132px_1fr_132px] items-center text-xs ${colorMode === "light" ? "text-[#323130]" : "text-stone-300"}`}>
      <span />
      <span className="select-none text-center">{title}</span>
      <div className="flex h-full justify-end">
        <button type="button" data-window-control="minimize" aria-label={`Minimize ${title}`} className={button} onPointerDown={stop} onClick={onMinimize}>
          <i className="codicon codicon-chrome-minimize text-xs" />
        </button>
        <button type="button" data-window-control="maximize" aria-label={`${isMaximized ? "Restore" : "Maximize"} ${title}`} className={button} onPointerDown={stop} onClick={onToggleMaximize}>
          <i className={`codicon ${isMaximized ? "codicon-chrome-restore" : "codicon-chrome-maximize"} text-xs`} />
        </button>
        <button type="button" data-window-control="close" aria-label={`Close ${title}`} className={button} onPointerDown={stop} onClick={onClose}>
          <i className="codicon codicon-chrome-close text-xs" />
        </button>
      </div>
    </div>
  );
}
