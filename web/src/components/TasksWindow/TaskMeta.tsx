import { translate } from "../../lib/messages";
import type { ShownTask } from "../../lib/officeTasks";

/** The line under a task's title: category, bullet and the translated due label. */
export function TaskMeta({ task, language, className }: { task: ShownTask; language: string; className: string }) {
  return (
    <div data-task-meta="" className={`mt-1 flex min-w-0 gap-2 whitespace-nowrap text-[12px] ${className}`}>
      <span>{task.category}</span>
      <span>•</span>
      <span className="truncate">{translate(language, task.dueKey)}</span>
    </div>
  );
}
