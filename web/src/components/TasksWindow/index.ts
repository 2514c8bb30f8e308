export { TasksWindow, type TasksWindowProps } from "./TasksWindow";
