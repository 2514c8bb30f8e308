import { memo } from "react";
import type { WindowChromeProps } from "../shared/windowChromeProps";
import type { ColorMode, Language, OperatingSystem } from "../../lib/config";
import { shownOfficeTasks } from "../../lib/officeTasks";
import { ToDoLook } from "./ToDoLook";
import { RemindersLook } from "./RemindersLook";

export interface TasksWindowProps extends WindowChromeProps {
  vantorell: boolean;
  operatingSystem: OperatingSystem;
  colorMode: ColorMode;
  language: Language;
}

/** The office task list: a To Do look with the Windows look, a Reminders look otherwise. */
export const TasksWindow = memo(function TasksWindow(props: TasksWindowProps) {
  const tasks = shownOfficeTasks(props.vantorell);
  if (props.operatingSystem === "windows") return <ToDoLook tasks={tasks} light={props.colorMode === "light"} language={props.language} />;
  const mac = props.operatingSystem === "macos";
  return (
    <RemindersLook
      tasks={tasks}
      language={props.language}
      macWindowControls={mac ? props.macWindowControls : null}
      onTitleBarPointerDown={mac ? props.onMacTitleBarPointerDown : undefined}
    />
  );
});
