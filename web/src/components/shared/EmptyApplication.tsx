import type { WindowChromeProps } from "./windowChromeProps";

/**
 * An application that has nothing to show yet: in the macOS look it still draws
 * the header that carries the traffic lights and moves the window.
 */
export function EmptyApplication({
  macWindowControls,
  onMacTitleBarPointerDown,
  operatingSystem,
}: WindowChromeProps & { operatingSystem: string }) {
  if (operatingSystem !== "macos") return <div className="h-full" />;
  return (
    <div className="flex h-full flex-col">
      <header data-window-header="" className="flex h-11 shrink-0 items-center px-4" onPointerDown={onMacTitleBarPointerDown}>
        {macWindowControls}
      </header>
      <div className="min-h-0 flex-1" />
    </div>
  );
}
