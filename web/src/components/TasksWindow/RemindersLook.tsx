import type { ReactNode } from "react";
import type { PointerPress } from "../WindowManager";
import { Codicon } from "../shared/Codicon";
import { translate } from "../../lib/messages";
import { completedTaskCount, type ShownTask } from "../../lib/officeTasks";
import { TaskCheck, TaskText } from "./TaskRowParts";

const lists: readonly (readonly [name: string, colour: string])[] = [
  ["Work", "#007aff"],
  ["Follow-up", "#ff9500"],
  ["Documents", "#34c759"],
];

const upcoming: readonly (readonly [title: string, when: string])[] = [
  ["Budget review notes", "Tomorrow"],
  ["Vendor summary check", "Friday"],
];

function TaskRow({ task, first, language }: { task: ShownTask; first: boolean; language: string }) {
  return (
    <li
      data-task={task.title}
      data-completed={task.completed || undefined}
      className={`grid grid-cols-[28px_minmax(0,1fr)_auto] items-start gap-3 px-4 py-3 ${first ? "" : "border-t border-[#eef0f3]"}`}
    >
      <TaskCheck completed={task.completed} box="mt-0.5 h-5 w-5" done="border-[#34c759] bg-[#34c759]" open="border-[#c7c7cc]" checkSize={12} />
      <TaskText
        task={task}
        language={language}
        title={`font-medium ${task.completed ? "text-[#8a8a8e] line-through" : "text-[#1d1d1f]"}`}
        meta="text-[#8a8a8e]"
      />
      <span className="flex rounded-full p-1 text-[#8a8a8e]">
        <Codicon name="ellipsis" />
      </span>
    </li>
  );
}

/** The macOS look's task list; it stays light in either colour mode. */
export function RemindersLook({
  tasks,
  language,
  macWindowControls,
  onTitleBarPointerDown,
}: {
  tasks: readonly ShownTask[];
  language: string;
  macWindowControls: ReactNode;
  onTitleBarPointerDown: ((event: PointerPress) => void) | undefined;
}) {
  const today = translate(language, "Today");
  const smartLists: readonly (readonly [glyph: string, name: string, count: string])[] = [
    ["calendar", today, "4"],
    ["clock", "Scheduled", "8"],
    ["list-unordered", "All", "12"],
    ["flag", "Flagged", "1"],
  ];

  return (
    <div data-tasks-look="reminders" className="flex h-full flex-col overflow-hidden bg-[#f5f5f7] text-[#1d1d1f]">
      <header
        data-window-header=""
        className="flex h-12 shrink-0 items-center gap-3 border-b border-[#d9d9de] bg-[#fbfbfd] px-4"
        onPointerDown={onTitleBarPointerDown}
      >
        {macWindowControls && <div className="shrink-0 pr-2">{macWindowControls}</div>}
        <div className="flex min-w-0 flex-1 items-center gap-2">
          <Codicon name="checklist" size={18} className="text-[#007aff]" />
          <span className="truncate text-[14px] font-semibold">Reminders</span>
        </div>
        <span className="flex h-8 w-8 shrink-0 items-center justify-center rounded-full bg-[#e9e9ee] text-[#4b5563]">
          <Codicon name="add" />
        </span>
      </header>
      <div className="grid min-h-0 flex-1 grid-cols-[190px_minmax(0,1fr)]">
        <aside className="overflow-hidden border-r border-[#dedee4] bg-[#eeeef2] p-4">
          <ul className="space-y-1">
            {smartLists.map(([glyph, name, count], index) => (
              <li
                key={glyph}
                data-list-row={name}
                className={`flex items-center gap-3 rounded-lg px-3 py-2 text-[13px] ${index === 0 ? "bg-white shadow-sm" : "text-[#4b5563]"}`}
              >
                <Codicon name={glyph} size={16} className={index === 0 ? "text-[#007aff]" : "text-[#6b7280]"} />
                <span className="min-w-0 flex-1 truncate font-medium">{name}</span>
                <span className="text-[12px] text-[#8a8a8e]">{count}</span>
              </li>
            ))}
          </ul>
          <h3 className="mt-6 text-[11px] font-semibold uppercase tracking-[0.14em] text-[#8a8a8e]">Lists</h3>
          {lists.map(([name, colour]) => (
            <div key={name} data-list-row={name} className="mt-2 flex items-center gap-3 rounded-lg px-3 py-2 text-[13px] text-[#4b5563]">
              <span className="h-3 w-3 shrink-0 rounded-full" style={{ background: colour }} />
              <span className="min-w-0 truncate">{name}</span>
            </div>
          ))}
        </aside>
        <div className="min-h-0 min-w-0 overflow-auto bg-[#fbfbfd] p-6">
          <div className="mb-5 flex flex-wrap items-start justify-between gap-x-4 gap-y-3">
            <div className="min-w-0">
              <h2 className="whitespace-nowrap text-[28px] font-semibold leading-tight tracking-normal text-[#007aff]">{today}</h2>
              <div data-task-summary="" className="mt-1 whitespace-nowrap text-[13px] text-[#6b7280]">
                {`${completedTaskCount} completed, ${tasks.length - completedTaskCount} remaining`}
              </div>
            </div>
            <span className="shrink-0 whitespace-nowrap rounded-full bg-[#eef2ff] px-3 py-1.5 text-[12px] font-medium text-[#4f46e5]">
              Planning workspace
            </span>
          </div>
          <ul className="overflow-hidden rounded-xl border border-[#e5e7eb] bg-white">
            {tasks.map((task, index) => (
              <TaskRow key={task.title} task={task} first={index === 0} language={language} />
            ))}
          </ul>
          <section className="mt-4 rounded-xl border border-[#e5e7eb] bg-white p-4">
            <h3 className="text-[13px] font-semibold text-[#1d1d1f]">Upcoming</h3>
            <div className="mt-3 space-y-3">
              {upcoming.map(([title, when]) => (
                <div key={title} className="flex justify-between gap-3 text-[13px] text-[#4b5563]">
                  <span className="min-w-0 truncate">{title}</span>
                  <span className="shrink-0 text-[#8a8a8e]">{when}</span>
                </div>
              ))}
            </div>
          </section>
        </div>
      </div>
    </div>
  );
}
