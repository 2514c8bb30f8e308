import type { ReactNode } from "react";
import { Codicon } from "../shared/Codicon";
import type { ShownTask } from "../../lib/officeTasks";
import { completedTaskCount } from "../../lib/officeTasks";
import { SunGlyph } from "./SunGlyph";
import { TaskCheck, TaskText } from "./TaskRowParts";

const looks = {
  light: {
    root: "bg-white text-[#1b1b1b]",
    titleBar: "border-[#e0e0e0] bg-white",
    sidebar: "border-[#e1e1e1] bg-[#fafafa]",
    main: "bg-white",
    secondary: "text-[#605e5c]",
    selected: "bg-[#eaf3ff] text-[#1f5fbf]",
    row: "text-[#323130] hover:bg-[#f0f0f0]",
    glyphButton: "hover:bg-black/5",
    addField: "border-[#d0d0d0] bg-white shadow-[0_1px_2px_rgba(0,0,0,0.08)]",
    taskRow: "border-[#e5e5e5] bg-white shadow-[0_1px_2px_rgba(0,0,0,0.04)]",
    newListDivider: "border-[#e8e8e8]",
    sidebarDivider: "border-[#e5e5e5]",
    headerDivider: "border-[#ededed]",
    note: "border-[#e5e5e5] bg-[#fafafa] text-[#605e5c]",
    newList: "text-[#2564cf] hover:bg-[#f0f6ff]",
  },
  dark: {
    root: "bg-[#202020] text-[#f3f3f3]",
    titleBar: "border-[#3a3a3a] bg-[#202020]",
    sidebar: "border-[#3a3a3a] bg-[#252526]",
    main: "bg-[#1f1f1f]",
    secondary: "text-[#c8c6c4]",
    selected: "bg-[#243a5e] text-[#8cbcff]",
    row: "text-[#f3f3f3] hover:bg-white/[0.08]",
    glyphButton: "hover:bg-white/[0.08]",
    addField: "border-[#484848] bg-[#2b2b2b] shadow-[0_1px_2px_rgba(0,0,0,0.25)]",
    taskRow: "border-[#3a3a3a] bg-[#2b2b2b] shadow-[0_1px_2px_rgba(0,0,0,0.16)]",
    newListDivider: "border-[#3a3a3a]",
    sidebarDivider: "border-[#3a3a3a]",
    headerDivider: "border-[#3a3a3a]",
    note: "border-[#3a3a3a] bg-[#252526] text-[#c8c6c4]",
    newList: "text-[#8cbcff] hover:bg-white/[0.08]",
  },
};

type Look = (typeof looks)["light"];

const accent = "text-[#2564cf]";

// At the default office size the main area is barely 220 px wide: there it trims its side padding
// and the rows drop their star and menu buttons, so the titles stay readable.
const narrowPadding = "[@container(max-width:300px)]:px-4";
const narrowHidden = "[@container(max-width:300px)]:hidden";

const lists: readonly (readonly [name: string, colour: string, count: string])[] = [
  ["Work", "#2564cf", "4"],
  ["Documents", "#107c10", "3"],
  ["Follow-up", "#ca5010", "2"],
];

function SidebarRow({ mark, name, count, className, look }: { mark: ReactNode; name: string; count: string; className: string; look: Look }) {
  return (
    <li data-list-row={name} className={`flex items-center gap-3 rounded px-3 py-2 ${className}`}>
      {mark}
      <span className="min-w-0 flex-1 truncate">{name}</span>
      <span className={`text-[12px] ${look.secondary}`}>{count}</span>
    </li>
  );
}

function GlyphButton({ name, size, box, look }: { name: string; size: number; box: string; look: Look }) {
  return (
    <span className={`flex ${box} items-center justify-center rounded ${look.glyphButton}`}>
      <Codicon name={name} size={size} />
    </span>
  );
}

function TaskRow({ task, look, language }: { task: ShownTask; look: Look; language: string }) {
  return (
    <li data-task={task.title} data-completed={task.completed || undefined} className={`grid grid-cols-[28px_minmax(0,1fr)_auto] items-center gap-3 rounded border p-3 ${look.taskRow}`}>
      <TaskCheck completed={task.completed} box="h-[18px] w-[18px]" done="border-[#107c10] bg-[#107c10]" open="border-[#8a8886] bg-white" checkSize={11} />
      <TaskText task={task} language={language} title={task.completed ? `line-through ${look.secondary}` : ""} meta={look.secondary} />
      <div className={`flex gap-1 ${narrowHidden} ${look.secondary}`}>
        <GlyphButton name="star-empty" size={15} box="h-7 w-7" look={look} />
        <GlyphButton name="ellipsis" size={15} box="h-7 w-7" look={look} />
      </div>
    </li>
  );
}

/** The Windows look's task list, following the colour mode. */
export function ToDoLook({ tasks, light, language }: { tasks: readonly ShownTask[]; light: boolean; language: string }) {
  const look = light ? looks.light : looks.dark;
  const smartLists: readonly (readonly [glyph: string, name: string, count: string])[] = [
    ["sun", "My Day", "3"],
    ["star-empty", "Important", "1"],
    ["calendar", "Planned", "5"],
    ["account", "Assigned", "2"],
    ["checklist", "Tasks", String(tasks.length)],
  ];

  return (
    <div data-tasks-look="todo" className={`flex h-full flex-col overflow-hidden ${look.root}`}>
      <header className={`flex h-12 shrink-0 items-center justify-between border-b px-4 ${look.titleBar}`}>
        <div className="flex min-w-0 items-center gap-3">
          <Codicon name="checklist" size={19} className={accent} />
          <span className="truncate text-[14px] font-semibold">Tasks</span>
        </div>
        <div className={`flex gap-1 ${look.secondary}`}>
          <GlyphButton name="search" size={16} box="h-8 w-8" look={look} />
          <GlyphButton name="settings-gear" size={16} box="h-8 w-8" look={look} />
        </div>
      </header>
      <div className="grid min-h-0 flex-1 grid-cols-[226px_minmax(0,1fr)]">
        <aside className={`flex min-h-0 flex-col border-r ${look.sidebar}`}>
          <div className={`border-b p-3 ${look.newListDivider}`}>
            <span className={`flex w-full items-center gap-3 rounded px-3 py-2 text-left text-[13px] font-semibold ${look.newList}`}>
              <Codicon name="add" size={16} />
              New list
            </span>
          </div>
          <nav className="min-h-0 flex-1 overflow-hidden p-2 text-[13px]">
            <ul className="space-y-1">
              {smartLists.map(([glyph, name, count]) => {
                const selected = name === "My Day";
                const mark = glyph === "sun" ? <SunGlyph /> : <Codicon name={glyph} size={16} />;
                return (
                  <SidebarRow
                    key={name}
                    mark={<span className={`flex shrink-0 ${selected ? accent : look.secondary}`}>{mark}</span>}
                    name={name}
                    count={count}
                    className={selected ? look.selected : look.row}
                    look={look}
                  />
                );
              })}
            </ul>
            <div className={`my-3 border-t ${look.sidebarDivider}`} />
            <ul className="space-y-1">
              {lists.map(([name, colour, count]) => (
                <SidebarRow
                  key={name}
                  mark={<span className="h-2.5 w-2.5 shrink-0 rounded-full" style={{ background: colour }} />}
                  name={name}
                  count={count}
                  className={look.row}
                  look={look}
                />
              ))}
            </ul>
          </nav>
        </aside>
        <div className={`flex min-h-0 min-w-0 flex-col [container-type:inline-size] ${look.main}`}>
          <div className={`border-b px-7 py-5 ${narrowPadding} ${look.headerDivider}`}>
            <div className="flex flex-wrap items-start justify-between gap-x-5 gap-y-3">
              <div className="min-w-0">
                <h2 className={`whitespace-nowrap text-[28px] font-semibold leading-none ${accent}`}>My Day</h2>
                <div className={`mt-2 whitespace-nowrap text-[13px] ${look.secondary}`}>Saturday, April 25</div>
              </div>
              <div className={`flex shrink-0 gap-1 ${look.secondary}`}>
                {[
                  ["list-filter", "Sort"],
                  ["eye", "View"],
                ].map(([glyph, label]) => (
                  <span key={label} className={`flex h-8 items-center gap-2 rounded px-3 text-[13px] ${look.glyphButton}`}>
                    <Codicon name={glyph} size={15} />
                    {label}
                  </span>
                ))}
              </div>
            </div>
            <div className={`mt-5 flex h-11 items-center gap-3 rounded border px-3 ${look.addField}`}>
              <Codicon name="add" size={18} className={accent} />
              <span className={`text-[14px] ${look.secondary}`}>Add a task</span>
            </div>
          </div>
          <div className={`min-h-0 flex-1 overflow-y-auto px-7 py-4 ${narrowPadding}`}>
            <ul className="space-y-2">
              {tasks.map((task) => (
                <TaskRow key={task.title} task={task} look={look} language={language} />
              ))}
            </ul>
            <section className="mt-5">
              <h3 className={`mb-2 flex items-center gap-2 text-[13px] font-semibold ${look.secondary}`}>
                <Codicon name="chevron-down" size={13} />
                Completed
                <span className="text-[#8a8886]">{completedTaskCount}</span>
              </h3>
              <p className={`m-0 rounded border px-3 py-2 text-[13px] ${look.note}`}>Recent completed tasks are kept here for quick review.</p>
            </section>
          </div>
        </div>
      </div>
    </div>
  );
}
