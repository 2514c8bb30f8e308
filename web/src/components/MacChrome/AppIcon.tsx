import { appIconPath, type DockApp } from "./macApps";

export interface AppIconProps {
  app: DockApp;
}

// The drawings keep clear of the 12 px corners: the Numbers bars and the
// Reminders rows are a little narrower than a full-bleed layout would give.
const tileBase =
  "relative flex h-9 w-9 shrink-0 justify-center overflow-hidden rounded-[12px] " +
  "shadow-[0_12px_26px_rgba(0,0,0,0.34),inset_0_1px_0_rgba(255,255,255,0.22)]";

function DrawnTile({ id }: { id: string }) {
  switch (id) {
    case "calendar":
      return (
        <div className={`${tileBase} items-center bg-gradient-to-b from-[#ffffff] to-[#edf1f7] text-[#121521]`} data-tile="calendar">
          <div className="absolute inset-x-0 top-0 h-5 bg-gradient-to-b from-[#ff6b67] to-[#d93a34]" />
          <span className="absolute inset-x-0 top-[10px] text-center text-[10px] font-semibold uppercase leading-none tracking-[0.18em] text-white">
            Sun
          </span>
          {/* the taller line box sets the digits below the band, not across its edge */}
          <span className="absolute inset-x-0 top-4 text-center text-[18px] font-semibold leading-6">12</span>
        </div>
      );
    case "numbers":
      return (
        <div className={`${tileBase} items-end gap-1 bg-gradient-to-b from-[#38d67a] to-[#149447] pb-1`} data-tile="numbers">
          <span className="h-4 w-[7px] rounded-[2px] bg-white/[0.92]" />
          <span className="h-7 w-[7px] rounded-[2px] bg-white/[0.92]" />
          <span className="h-5 w-[7px] rounded-[2px] bg-white/[0.92]" />
        </div>
      );
    case "pages":
      return (
        <div className={`${tileBase} items-center bg-gradient-to-b from-[#ff9f38] to-[#f05d2f]`} data-tile="pages">
          <div className="relative h-8 w-7 rounded bg-white/[0.94] shadow-[0_4px_10px_rgba(0,0,0,0.24)]">
            <span className="absolute left-1.5 top-2 h-0.5 w-4 bg-[#f05d2f]/[0.55]" />
            <span className="absolute left-1.5 top-3.5 h-0.5 w-3.5 bg-[#f05d2f]/40" />
          </div>
          <span className="absolute bottom-1.5 right-1.5 h-5 w-1.5 rotate-45 rounded-full bg-[#1f2937]" />
        </div>
      );
    case "reminders":
      return (
        <div className={`${tileBase} flex-col items-center gap-[5px] bg-gradient-to-b from-[#ffffff] to-[#e6e9ef]`} data-tile="reminders">
          {["bg-[#ff3b30]", "bg-[#0a84ff]", "bg-[#34c759]"].map((dot) => (
            <div key={dot} className="flex items-center gap-[5px]">
              <span className={`h-[7px] w-[7px] rounded-full ${dot}`} />
              <span className="h-[3px] w-4 rounded-full bg-[#8e8e93]/[0.65]" />
            </div>
          ))}
        </div>
      );
    case "dashboard":
      return (
        <div className={`${tileBase} items-end gap-1 bg-gradient-to-b from-[#ff826f] to-[#ff5247] pb-1`} data-tile="dashboard">
          <span className="h-4 w-2 rounded-full bg-white/[0.88]" />
          <span className="h-7 w-2 rounded-full bg-white/[0.88]" />
          <span className="h-5 w-2 rounded-full bg-white/[0.88]" />
        </div>
      );
    default:
      return null;
  }
}

export function AppIcon({ app }: AppIconProps) {
  const file = appIconPath(app.id);
  if (file) {
    return (
      <div className="flex h-9 w-9 items-center justify-center">
        <img
          src={file}
          alt={app.label}
          draggable={false}
          className="h-[34px] w-[34px] object-contain drop-shadow-[0_10px_18px_rgba(0,0,0,0.34)]"
        />
      </div>
    );
  }
  return <DrawnTile id={app.id} />;
}
