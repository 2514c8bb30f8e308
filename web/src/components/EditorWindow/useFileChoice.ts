import { useCallback, useEffect, useState } from "react";

/** How long a file picked by hand stays before the simulation's file returns. */
export const manualChoiceMs = 12_000;

interface Choice {
  readonly fileId: string;
  readonly manual: boolean;
}

/**
 * The file the editor shows: the simulation's, or one picked by a click for a while.
 * Every change of the simulation's file or of the choice starts the wait again;
 * picking the file already picked changes nothing, so it does not.
 */
export function useFileChoice(activeFileId: string) {
  const [choice, setChoice] = useState<Choice>({ fileId: activeFileId, manual: false });

  const choose = useCallback((fileId: string) => {
    setChoice((current) => (current.manual && current.fileId === fileId ? current : { fileId, manual: true }));
  }, []);

  useEffect(() => {
    if (!choice.manual) return;
    const timer = setTimeout(() => setChoice({ fileId: activeFileId, manual: false }), manualChoiceMs);
    return () => clearTimeout(timer);
  }, [activeFileId, choice]);

  return { chosenFileId: choice.manual ? choice.fileId : activeFileId, choose };
}
