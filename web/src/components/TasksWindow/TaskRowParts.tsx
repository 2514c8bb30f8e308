import { Codicon } from "../shared/Codicon";
import { translate } from "../../lib/messages";
import type { ShownTask } from "../../lib/officeTasks";

/** The round check at a row's start: filled with a check when done, an empty ring when open. */
export function TaskCheck({ completed, box, done, open, checkSize }: { completed: boolean; box: string; done: string; open: string; checkSize: number }) {
  return completed ? (
    <span className={`flex ${box} items-center justify-center rounded-full border text-white ${done}`}>
      <Codicon name="check" size={checkSize} />
    </span>
  ) : (
    <span className={`${box} rounded-full border ${open}`} />
  );
}

/** A task's title and, under it, its category, a bullet and the translated due label. */
export function TaskText({ task, language, title, meta }: { task: ShownTask; language: string; title: string; meta: string }) {
  return (
    <div className="min-w-0">
      <div className={`truncate text-[14px] ${title}`}>{task.title}</div>
      <div data-task-meta="" className={`mt-1 flex min-w-0 gap-2 whitespace-nowrap text-[12px] ${meta}`}>
        <span>{task.category}</span>
        <span>•</span>
        <span className="truncate">{translate(language, task.dueKey)}</span>
      </div>
    </div>
  );
}
